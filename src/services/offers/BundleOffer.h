#pragma once

#include <optional>
#include <vector>

#include "engine/Object.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/IOfferChestDisplay.h"

namespace Kestrune {

class BundleOfferUI;

// A chest offer whose panel also shows what the chest holds: its first wolf prize standing, the
// other prizes and the ability cards in two grids. They are made on the first show, hidden and shown
// with the offer, and the cards are destroyed when the offer is cleared.
class BundleOffer : public ChestOffer {
public:
    bool hasSpawnedWolf = false;
    bool hasSpawnedResourceCards = false;
    bool hasSpawnedAbilityCards = false;
    std::vector<engine::Ref<engine::GameObject>> resourceCards;
    std::vector<engine::Ref<engine::GameObject>> abilityCards;
    engine::Ref<engine::GameObject> displayWolf;

    void Show() override;
    void Hide(bool sameNextOffer) override;
    void Hide() override;
    void ClearOffer() override;

    void SetupWolf();
    void SetupCards();

    BundleOfferUI* GetBundleOfferUI() const;

private:
    // What the chest may hold, read once from a container made for display.
    const OfferChestContents& Contents();
    void HideContents();

    std::optional<OfferChestContents> contents_;
};

}  // namespace Kestrune
