#include "services/offers/OfferGroup.h"

#include "core/time/CountdownText.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "services/offers/Offer.h"
#include "services/offers/OfferButtonUI.h"
#include "services/offers/OfferButtonUIParent.h"

namespace Kestrune {

OfferGroup::~OfferGroup() = default;

void OfferGroup::SaveState(OfferGroupState state) {
    offerGroupState = state;
    platform::Prefs::Second().SetInt(UNIQUE_OFFER_GROUP_PREFIX + STATE_SUFFIX, static_cast<int>(state));
}

void OfferGroup::Initialize() {
    initialized = true;
    const int saved = platform::Prefs::Second().GetInt(UNIQUE_OFFER_GROUP_PREFIX + STATE_SUFFIX, 0);
    std::optional<OfferGroupState> state = OfferGroupStateFromInt(saved);
    if (!state) {
        engine::Log::Warning("Offer group " + UNIQUE_OFFER_GROUP_PREFIX + " has an unknown saved state " +
                             std::to_string(saved) + "; it is taken as finished");
        state = OfferGroupState::Finished;
    }
    offerGroupState = *state;
    if (offerGroupState != OfferGroupState::Active) return;
    // A group saved as running with nothing left to sell is over.
    if (OpenOffers().empty()) {
        SaveState(OfferGroupState::Finished);
        return;
    }
    const std::string savedDate = platform::Prefs::Second().GetString(Key(END_DATE_SUFFIX));
    std::optional<platform::DateTime> end = platform::DateTime::Parse(savedDate);
    if (!end) {
        // Without a readable end it could run for ever; it ends instead.
        engine::Log::Warning("Offer group " + UNIQUE_OFFER_GROUP_PREFIX + " has no readable end date (\"" +
                             savedDate + "\"); it ends");
        SaveState(OfferGroupState::Finished);
        return;
    }
    if (*end <= TimeProvider::Now()) {
        offerGroupState = OfferGroupState::Finished;
        return;
    }
    endDate_ = end;
}

void OfferGroup::StartOfferGroup() {
    if (!initialized) Initialize();
    if (offerGroupState == OfferGroupState::Active) {
        engine::Log::Error(
            "This offer group is already active! Please call ResetOffer if you wish to reset it");
        return;
    }
    if (offerGroupState == OfferGroupState::Finished) {
        engine::Log::Error(
            "This offer group has been finished. If you want to reuse, you need to call the ResetOffer "
            "method");
        return;
    }
    SaveState(OfferGroupState::Active);
    auto& second = platform::Prefs::Second();
    const platform::DateTime end = TimeProvider::Now().AddDays(offerLengthInDays);
    if (!second.HasKey(Key(END_DATE_SUFFIX))) second.SetString(Key(END_DATE_SUFFIX), end.ToText());
    endDate_ = platform::DateTime::Parse(second.GetString(Key(END_DATE_SUFFIX))).value_or(end);
}

void OfferGroup::OnFrame() {
    if (offerGroupState != OfferGroupState::Active || !endDate_) return;
    const platform::DateTime now = TimeProvider::Now();
    if (now >= *endDate_) {
        EndOfferGroup();
        return;
    }
    if (button_ && button_->timeLabel) button_->timeLabel->SetText(CountdownText::Short(*endDate_ - now));
}

std::vector<Offer*> OfferGroup::OpenOffers() const {
    std::vector<Offer*> open;
    for (const engine::Ref<Offer>& offer : offers)
        if (offer && !offer->HasBeenPurchased()) open.push_back(offer.Get());
    return open;
}

void OfferGroup::SetupOfferButton(bool showAtTop) {
    if (!offerButtonParent) {
        engine::Log::Error("Offer group " + UNIQUE_OFFER_GROUP_PREFIX + " has no button list");
        return;
    }
    OfferButtonUI* button = offerButtonParent->SpawnOfferButton(buttonTemplate, showAtTop);
    if (!button) return;
    button->Owner().SetName(UNIQUE_OFFER_GROUP_PREFIX);
    button->OnPressed = [this] { ShowOfferGroup(); };
    button_ = button;
    ListenToOffers();
}

void OfferGroup::ListenToOffers() {
    purchased_.clear();
    for (const engine::Ref<Offer>& offer : offers)
        if (offer)
            purchased_.push_back(
                offer->OfferPurchased.Subscribe([this](const std::string& name) { OnOfferBought(name); }));
}

void OfferGroup::OnOfferBought(const std::string& offerName) {
    // The bought offer may not be saved as bought yet while its purchase completes.
    for (Offer* offer : OpenOffers()) {
        if (offer->UNIQUE_OFFER_NAME_TERM == offerName) continue;
        offer->ShowOffer();
        return;
    }
    StartRoutine(EndAfterLastPurchase());
}

engine::Routine OfferGroup::EndAfterLastPurchase() {
    co_await engine::WaitSeconds(END_DELAY_AFTER_LAST_PURCHASE);
    EndOfferGroup();
}

void OfferGroup::ShowOfferGroup() {
    std::vector<Offer*> open = OpenOffers();
    if (open.empty()) return;
    open.front()->ShowOffer();
}

void OfferGroup::EndOfferGroup() {
    if (offerGroupState == OfferGroupState::Finished) return;
    SaveState(OfferGroupState::Finished);
    endDate_.reset();
    purchased_.clear();
    if (offerButtonParent && button_) offerButtonParent->RemoveButton(button_.Get());
    button_ = nullptr;
    OnOfferComplete.Raise();
}

void OfferGroup::ResetOfferGroup() {
    platform::Prefs::Second().DeleteKey(Key(STATE_SUFFIX));
    platform::Prefs::Second().DeleteKey(Key(END_DATE_SUFFIX));
    endDate_.reset();  // a reset stops the running countdown
    offerGroupState = OfferGroupState::Inactive;
    initialized = false;
    for (const engine::Ref<Offer>& offer : offers)
        if (offer) offer->ResetOffer();
}

}  // namespace Kestrune
