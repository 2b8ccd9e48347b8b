#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace Kestrune {

class OfferGroup;

// Decides which offer groups run and are listed at once (three normal and one special unless the
// scene says otherwise), refills a freed place when a group ends, and shows a listed group or the
// limited-time event screen (IOfferEventScreen) on request.
class OfferController : public engine::Component {
public:
    static constexpr float CHANCE_OF_EVENTS_BEING_SHOWN = 0.5f;

    std::vector<engine::Ref<OfferGroup>> offerGroups;
    int numDisplayingNormalOfferGroups = 0;
    int numDisplayingSpecialOfferGroups = 0;
    int numDisplayableNormalOfferGroups = 3;
    int numDisplayableSpecialOfferGroups = 1;

    // Branches the draws' source off the game's, so a draw leaves every other seeded draw as it was.
    void OnCreate() override;

    void StartOfferGroups();
    // `index` counts among the listed groups of the asked kind, so a normal draw opens a normal group.
    void ShowOfferGroup(int index, bool specialOffer);
    void ShowRandomOfferGroup();
    void ResetOfferGroups();

    const std::vector<engine::Ref<OfferGroup>>& CurrentShowingOffers() const { return currentShowingOffers_; }

private:
    void SetupOffers(const std::vector<engine::Ref<OfferGroup>>& groups, bool special);
    bool SetupOfferAndDisplayOffer(OfferGroup& group, bool special);
    void HandleRemovedOffer(OfferGroup& group, bool special);
    int& Displaying(bool special) {
        return special ? numDisplayingSpecialOfferGroups : numDisplayingNormalOfferGroups;
    }
    int Displayable(bool special) const {
        return special ? numDisplayableSpecialOfferGroups : numDisplayableNormalOfferGroups;
    }

    std::vector<engine::Ref<OfferGroup>> normalOffers_;
    std::vector<engine::Ref<OfferGroup>> specialOffers_;
    std::vector<engine::Ref<OfferGroup>> currentShowingOffers_;
    bool started_ = false;
    engine::Random random_;
};

}  // namespace Kestrune
