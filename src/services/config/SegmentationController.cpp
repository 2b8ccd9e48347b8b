/*
 * Keeps two dates in the second preference store, the first start and the last level-up, and
 * renews the latter whenever the experience bank reports a new level.
 */
#include "services/config/SegmentationController.h"

#include <string>

#include "core/time/TimeProvider.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/PreferenceStores.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

void SegmentationController::OnBegin() {
    IOversightHub* model = IOversightHub::Find(Owner().OwnerEngine());
    if (PlayerXpBank* bank = model ? model->GetPlayerXpBank() : nullptr)
        levelUp_ = bank->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank& sender, const IntIdEventArgs& args) { OnPlayerLevelUp(sender, args); });
    else
        engine::Log::Error("SegmentationController: no player experience bank; level-ups are not dated");

    // One moment for both dates, so a first launch writes the same one twice.
    const platform::DateTime now = TimeProvider::Now();
    auto& second = platform::Prefs::Second();
    std::string started = second.GetString(STARTED_DATE_KEY, "");
    // Written only when the key is absent, so later launches keep the first date, even one that
    // cannot be parsed.
    if (!second.HasKey(STARTED_DATE_KEY)) {
        started = now.ToText();
        second.SetString(STARTED_DATE_KEY, started);
    }
    // A date just written is parsed back from its text too, so the member matches what the next
    // launch will read.
    startedDate = platform::DateTime::Parse(started);
    if (!startedDate) engine::Log::Warning("The saved StartedDate '" + started + "' is not a date");

    const std::string levelled = second.GetString(LAST_LEVELLED_UP_KEY, "");
    // With nothing saved, the current moment stands in until the first level-up.
    if (levelled.empty()) {
        SetLastLevelledUpDate(now);
        return;
    }
    // An unreadable text leaves the member empty and stays in the store until the next level-up
    // overwrites it.
    lastLevelledUpDate = platform::DateTime::Parse(levelled);
    if (!lastLevelledUpDate)
        engine::Log::Warning("The saved LastLevelledUp '" + levelled + "' is not a date");
}

void SegmentationController::SetLastLevelledUpDate() {
    SetLastLevelledUpDate(TimeProvider::Now());
}

// Takes the moment as an argument so that OnBegin can use one for both dates.
void SegmentationController::SetLastLevelledUpDate(const platform::DateTime& now) {
    lastLevelledUpDate = now;
    platform::Prefs::Second().SetString(LAST_LEVELLED_UP_KEY, lastLevelledUpDate->ToText());
}

void SegmentationController::OnPlayerLevelUp(PlayerXpBank&, const IntIdEventArgs&) {
    SetLastLevelledUpDate();
}

}  // namespace Kestrune
