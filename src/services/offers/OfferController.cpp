/*
 * Keeps the places for listed groups filled, counted apart for normal and special ones.
 * StartOfferGroups sorts the groups by kind and SetupOffers lists them in order until the kind's
 * places are full. A listed group's OnOfferComplete leads to HandleRemovedOffer, which frees the
 * place and runs SetupOffers again. Showing a group picks from the listed ones.
 */
#include "services/offers/OfferController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "services/offers/IOfferEventScreen.h"
#include "services/offers/OfferGroup.h"

namespace Kestrune {

void OfferController::StartOfferGroups() {
    if (started_) return;
    started_ = true;
    for (const engine::Ref<OfferGroup>& group : offerGroups) {
        if (!group) continue;
        (group->IsSpecialEventOffer ? specialOffers_ : normalOffers_).push_back(group);
    }
    SetupOffers(normalOffers_, false);
    SetupOffers(specialOffers_, true);
}

void OfferController::SetupOffers(const std::vector<engine::Ref<OfferGroup>>& groups, bool special) {
    for (const engine::Ref<OfferGroup>& group : groups) {
        // Tested before each group, so a refill walks the list from the start but stops once the
        // freed place is taken.
        if (Displaying(special) >= Displayable(special)) return;
        if (group && SetupOfferAndDisplayOffer(*group, special)) ++Displaying(special);
    }
}

bool OfferController::SetupOfferAndDisplayOffer(OfferGroup& group, bool special) {
    auto listed = [&](const engine::Ref<OfferGroup>& g) { return g.Get() == &group; };
    // A group already listed returns false and so takes no second place.
    if (std::any_of(currentShowingOffers_.begin(), currentShowingOffers_.end(), listed)) return false;
    if (!group.initialized) group.Initialize();
    if (group.offerGroupState == OfferGroupState::Finished) return false;
    // Initialize has restored the saved state by now. A group resumed as Active skips
    // StartOfferGroup, which would only log an error for it.
    if (group.offerGroupState == OfferGroupState::Inactive) group.StartOfferGroup();
    group.SetupOfferButton(special);
    engine::Ref<OfferGroup> ref(&group);
    group.OnOfferComplete
        .Subscribe([this, ref, special] {
            if (ref) HandleRemovedOffer(*ref, special);
        })
        .Release();
    currentShowingOffers_.push_back(ref);
    return true;
}

void OfferController::HandleRemovedOffer(OfferGroup& group, bool special) {
    // Counted down first, or SetupOffers would find no room: 3 of 3 becomes 2, and the next usable
    // group brings it back to 3. The ending group is still in currentShowingOffers_ during the
    // refill, so it cannot be picked again.
    --Displaying(special);
    SetupOffers(special ? specialOffers_ : normalOffers_, special);
    group.ClearOnOfferComplete();
    std::erase_if(currentShowingOffers_, [&](const engine::Ref<OfferGroup>& g) { return g.Get() == &group; });
}

void OfferController::ShowOfferGroup(int index, bool specialOffer) {
    std::vector<OfferGroup*> ofKind;
    for (const engine::Ref<OfferGroup>& group : currentShowingOffers_)
        if (group && group->IsSpecialEventOffer == specialOffer) ofKind.push_back(group.Get());
    if (index < 0 || index >= static_cast<int>(ofKind.size())) {
        engine::Log::Error(
            "Offer index out of range! Check the number of offers before you try to dispaly one...");
        return;
    }
    ofKind[static_cast<std::size_t>(index)]->ShowOfferGroup();
}

void OfferController::OnCreate() {
    random_ = engine::Random::Shared().Branch(0x0FFE5);
}

void OfferController::ShowRandomOfferGroup() {
    IOfferEventScreen& events = IOfferEventScreen::Get();
    float r = random_.Value();
    // An r of 0 is below the chance, so once the event is over a normal group is shown whenever
    // one is listed.
    if (events.EventOver()) r = 0;
    if (r < CHANCE_OF_EVENTS_BEING_SHOWN && numDisplayingNormalOfferGroups > 0) {
        ShowOfferGroup(random_.Range(0, numDisplayingNormalOfferGroups), false);
        return;
    }
    events.ShowEventScreen();
}

void OfferController::ResetOfferGroups() {
    for (const engine::Ref<OfferGroup>& group : offerGroups)
        if (group) group->ResetOfferGroup();
    engine::Log::Info("OfferController.ResetOfferGroups: every offer group and offer is reset");
}

}  // namespace Kestrune
