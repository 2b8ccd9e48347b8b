/*
 * Runs one offer group from Inactive through Active to Finished, keeping its state and end date in
 * the second preference store so both survive a restart. Initialize restores them and subscribes
 * to the unsold offers, StartOfferGroup sets the end date, and OnFrame watches it. EndOfferGroup
 * closes the group when time runs out or after the last purchase. While shown, the group holds the
 * popup's button subscriptions and pages through offersToDisplay by currentOfferIndex.
 */
#include "services/offers/OfferGroup.h"

#include <algorithm>

#include "core/time/CountdownText.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "services/offers/Offer.h"
#include "services/offers/OfferButtonUI.h"
#include "services/offers/OfferButtonUIParent.h"
#include "services/offers/OfferGroupPopup.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

OfferGroup::~OfferGroup() = default;

// Changes the member and the stored value together. The key is built from the group's prefix, so
// renaming a prefix in the data leaves the old save behind.
void OfferGroup::SaveState(OfferGroupState state) {
    offerGroupState = state;
    platform::Prefs::Second().SetInt(UNIQUE_OFFER_GROUP_PREFIX + STATE_SUFFIX, static_cast<int>(state));
}

void OfferGroup::Initialize() {
    initialized = true;
    nameTerm = "Offer_Group_Name_" + UNIQUE_OFFER_GROUP_PREFIX;
    descriptionTerm = "Offer_Group_Desc_" + UNIQUE_OFFER_GROUP_PREFIX;
    // Initialize runs again after ResetOfferGroup, so the lists are emptied first; otherwise
    // offers would be listed twice and each purchase handled twice.
    currentOfferIndex = 0;
    offersToDisplay.clear();
    purchased_.clear();
    for (Offer* offer : OpenOffers()) {
        offersToDisplay.emplace_back(offer);
        purchased_.push_back(
            offer->OfferPurchased.Subscribe([this, offer](const std::string&) { RemoveOffer(*offer); }));
    }
    // A key that was never written reads as 0 and takes the same conversion as a saved number.
    const int saved = platform::Prefs::Second().GetInt(UNIQUE_OFFER_GROUP_PREFIX + STATE_SUFFIX, 0);
    std::optional<OfferGroupState> state = OfferGroupStateFromInt(saved);
    if (!state) {
        engine::Log::Warning("Offer group " + UNIQUE_OFFER_GROUP_PREFIX + " has an unknown saved state " +
                             std::to_string(saved) + "; it is taken as finished");
        // Only the local state changes; the unknown number stays in the store.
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
    // The time ran out while the group was not running. OnOfferComplete is not raised: the
    // controller tests the state right after Initialize and does not list a finished group.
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
    // An end date already stored is kept, so starting does not extend it. Otherwise a 3-day group
    // started on Monday at noon stores Thursday at noon. The text is then read back, so the
    // running countdown uses the same value a restart would; the computed date stands in only if
    // the text cannot be parsed.
    if (!second.HasKey(Key(END_DATE_SUFFIX))) second.SetString(Key(END_DATE_SUFFIX), end.ToText());
    endDate_ = platform::DateTime::Parse(second.GetString(Key(END_DATE_SUFFIX))).value_or(end);
}

void OfferGroup::OnFrame() {
    if (offerGroupState != OfferGroupState::Active || !endDate_) return;
    const platform::DateTime now = TimeProvider::Now();
    // The exact end moment counts as over, as it does in Initialize.
    if (now >= *endDate_) {
        EndOfferGroup();
        return;
    }
    if (button_ && button_->timeLabel) button_->timeLabel->SetText(CountdownText::Short(*endDate_ - now));
    if (!showing) return;
    // The list button's text is set each frame, the popup's label only once per interval while the
    // group is shown. With an interval of 1 second and frames of 0.4, it refreshes on the third
    // frame, at 1.2, and counting restarts from 0.
    currentTime_ += engine::Time::DeltaTime();
    if (currentTime_ < updateRemainingTimeLabelTime) return;
    currentTime_ = 0;
    RefreshTimeLabel();
}

void OfferGroup::OnDestroy() {
    // The popup's subscriptions capture this group, so they have to go before it does. The popup's
    // shownGroup is cleared only if it still names this group.
    UnwirePopup();
    if (offerGroupPopup && offerGroupPopup->shownGroup.Get() == this) offerGroupPopup->shownGroup = nullptr;
}

std::vector<Offer*> OfferGroup::OpenOffers() const {
    std::vector<Offer*> open;
    for (const engine::Ref<Offer>& offer : offers)
        if (offer && !offer->HasBeenPurchased()) open.push_back(offer.Get());
    return open;
}

void OfferGroup::SetupOfferButton(bool showAtTop) {
    if (!initialized) Initialize();
    // A group has at most one button, so a repeated call changes nothing.
    if (button_) return;
    if (!offerButtonParent) {
        engine::Log::Error("Offer group " + UNIQUE_OFFER_GROUP_PREFIX + " has no button list");
        return;
    }
    OfferButtonUI* button = offerButtonParent->SpawnOfferButton(buttonTemplate, showAtTop);
    if (!button) return;
    button->Owner().SetName(UNIQUE_OFFER_GROUP_PREFIX);
    button->OnPressed = [this] { ShowOfferGroup(); };
    button_ = button;
}

// Gives null for an index outside the list, which includes index 0 of an empty one; callers test
// for that.
Offer* OfferGroup::Current() const {
    if (currentOfferIndex < 0 || currentOfferIndex >= static_cast<int>(offersToDisplay.size()))
        return nullptr;
    return offersToDisplay[static_cast<std::size_t>(currentOfferIndex)].Get();
}

void OfferGroup::RefreshTimeLabel() {
    if (!offerGroupPopup || !endDate_) return;
    offerGroupPopup->SetTimeRemainingLabel(CountdownText::Short(*endDate_ - TimeProvider::Now()));
}

void OfferGroup::RefreshArrows() {
    if (!offerGroupPopup) return;
    using Arrow = OfferGroupPopup::NextButton;
    // With three offers, index 0 shows only the right arrow, index 1 both and index 2 only the
    // left. A single offer shows neither.
    const int count = static_cast<int>(offersToDisplay.size());
    offerGroupPopup->ToggleButton(Arrow::Left, count > 1 && currentOfferIndex > 0);
    offerGroupPopup->ToggleButton(Arrow::Right, count > 1 && currentOfferIndex < count - 1);
}

void OfferGroup::Prepare() {
    RefreshArrows();
    OfferGroupPopup* popup = offerGroupPopup.Get();
    if (!popup) return;
    if (popup->descriptionLabel) popup->descriptionLabel->SetTextFromTerm(descriptionTerm);
    if (popup->headingLabel) popup->headingLabel->SetTextFromTerm(nameTerm);
    // Each detail object is made once, on the first showing, and only switched on again later;
    // HideOfferGroup switches it off and EndOfferGroup destroys it. An empty template name means
    // the group has none.
    auto details = [&](engine::Ref<engine::GameObject>& made, engine::GameObject* panel,
                       const std::string& name) {
        if (made)
            made->SetActive(true);
        else if (!name.empty())
            made = popup->SpawnDetailsToPanel(panel, name);
    };
    details(bgDetails_, popup->OfferGroupBGDetailPanel.Get(), bgDetailsTemplate);
    details(fgDetails_, popup->OfferGroupFGDetailPanel.Get(), fgDetailsTemplate);
}

void OfferGroup::ShowCurrent() {
    if (Offer* offer = Current()) offer->ShowOffer();
}

void OfferGroup::ShowOfferGroup() {
    if (!initialized) Initialize();
    if (offerGroupState == OfferGroupState::Finished) {
        engine::Log::Error(
            "The offer you are trying to show has finished. If you wish to show it again, you must reset "
            "it.");
        return;
    }
    if (offersToDisplay.empty()) {
        // Every offer is bought and the group is about to end: there is nothing to page through.
        engine::Log::Info("Offer group " + UNIQUE_OFFER_GROUP_PREFIX + " has no offer left to show");
        return;
    }
    // Showing again starts afresh: hiding drops the old popup subscriptions, without which one
    // arrow press would page twice, and goes back to the first offer.
    if (showing) HideOfferGroup();
    OfferGroupPopup* popup = offerGroupPopup.Get();
    if (popup) {
        // The popup is shared between groups. The other group is hidden before shownGroup is taken
        // over, because HideOfferGroup releases the popup only while shownGroup still names its
        // own group.
        if (OfferGroup* other = popup->shownGroup.Get(); other && other != this) other->HideOfferGroup();
        popup->shownGroup = this;
        popupWiring_.push_back(popup->OnLeftButtonPressed.Subscribe([this] { GoPreviousOffer(); }));
        popupWiring_.push_back(popup->OnRightButtonPressed.Subscribe([this] { GoNextOffer(); }));
        popupWiring_.push_back(popup->OnCloseButtonPressed.Subscribe([this] { HideOfferGroup(); }));
    }
    Prepare();
    showing = true;
    currentTime_ = 0;
    if (popup) {
        popup->SetOfferGroupDisplay(offerGroupDisplay);
        RefreshTimeLabel();
        popup->Show();
    }
    ShowCurrent();
}

void OfferGroup::Page(int step) {
    const int target = currentOfferIndex + step;
    // Paging stops at both ends and does not wrap round.
    if (target < 0 || target >= static_cast<int>(offersToDisplay.size())) return;
    Offer* current = Current();
    Offer* next = offersToDisplay[static_cast<std::size_t>(target)].Get();
    // The flag tells the leaving offer that the next one uses the same OfferUI.
    if (current) current->HideOffer(next && next->GetOfferUI() == current->GetOfferUI());
    currentOfferIndex = target;
    RefreshArrows();
    ShowCurrent();
}

void OfferGroup::GoNextOffer() {
    Page(1);
}

void OfferGroup::GoPreviousOffer() {
    Page(-1);
}

void OfferGroup::UnwirePopup() {
    popupWiring_.clear();
}

void OfferGroup::HideOfferGroup() {
    UnwirePopup();
    // Has to come before the index is reset below, or Current would give the first offer instead
    // of the one on screen.
    if (Offer* offer = Current()) offer->HideOffer();
    if (OfferGroupPopup* popup = offerGroupPopup.Get(); popup && popup->shownGroup.Get() == this) {
        popup->shownGroup = nullptr;
        popup->Hide();
    }
    currentOfferIndex = 0;
    showing = false;
    if (bgDetails_) bgDetails_->SetActive(false);
    if (fgDetails_) fgDetails_->SetActive(false);
}

void OfferGroup::RemoveOffer(Offer& offer) {
    offer.ClearOffer();
    auto it = std::find_if(offersToDisplay.begin(), offersToDisplay.end(),
                           [&](const engine::Ref<Offer>& o) { return o.Get() == &offer; });
    if (it == offersToDisplay.end()) return;
    if (offersToDisplay.size() < 2) {
        // The last offer is hidden but not erased. The group itself ends
        // END_DELAY_AFTER_LAST_PURCHASE seconds later, and nothing here closes the popup before
        // that.
        offer.HideOffer();
        StartRoutine(EndAfterLastPurchase());
        return;
    }
    // Taken before erase makes the iterator invalid. With offers A, B, C and index 2, buying C
    // leaves two offers, so the index drops to 1 and B shows. Buying B at index 1 leaves the index
    // alone, and C moves into its place.
    const int removed = static_cast<int>(it - offersToDisplay.begin());
    offer.HideOffer(true);
    offersToDisplay.erase(it);
    // The bought offer is the one on screen; when it was the last, the new last one shows.
    if (removed < currentOfferIndex || currentOfferIndex >= static_cast<int>(offersToDisplay.size()))
        --currentOfferIndex;
    if (showing) ShowCurrent();
    RefreshArrows();
}

engine::Routine OfferGroup::EndAfterLastPurchase() {
    co_await engine::WaitSeconds(END_DELAY_AFTER_LAST_PURCHASE);
    EndOfferGroup();
}

void OfferGroup::EndOfferGroup() {
    // The time can run out during the delay after the last purchase, so this may be reached twice.
    // A second pass would raise OnOfferComplete again and free a second place in the controller.
    if (offerGroupState == OfferGroupState::Finished) return;
    // Saved before OnOfferComplete is raised, because the controller refills its list inside that
    // event and must already see this group as finished.
    SaveState(OfferGroupState::Finished);
    purchased_.clear();
    OnOfferComplete.Raise();
    if (offerButtonParent && button_) offerButtonParent->RemoveButton(button_.Get());
    button_ = nullptr;
    endDate_.reset();
    if (bgDetails_) engine::Engine::Get().Destroy(bgDetails_.Get());
    if (fgDetails_) engine::Engine::Get().Destroy(fgDetails_.Get());
    bgDetails_ = nullptr;
    fgDetails_ = nullptr;
    // Comes after the detail references are cleared, so hiding does not touch the objects just
    // destroyed.
    HideOfferGroup();
}

void OfferGroup::ResetOfferGroup() {
    platform::Prefs::Second().DeleteKey(Key(STATE_SUFFIX));
    platform::Prefs::Second().DeleteKey(Key(END_DATE_SUFFIX));
    endDate_.reset();  // a reset stops the running countdown
    offerGroupState = OfferGroupState::Inactive;
    // Makes the next use run Initialize again, which finds the keys deleted and rebuilds
    // offersToDisplay. The loop below covers offers, not offersToDisplay, so those already bought
    // are reset as well.
    initialized = false;
    for (const engine::Ref<Offer>& offer : offers)
        if (offer) offer->ResetOffer();
}

}  // namespace Kestrune
