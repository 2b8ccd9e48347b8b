#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/chests/ContainerOpenedArgs.h"
#include "progression/chests/ResourceType.h"

namespace Kestrune {

class CurrencyUIManager;
class HabitatController;
class PrizeContainer;

// Grants won prizes at once: currencies to the supplies (the bar is counted up later, card by card),
// wolves into habitats, ability cards to the card bank. Every grant is saved by its owner at once.
class PrizeAllocator : public engine::Component {
public:
    engine::Ref<CurrencyUIManager> currencyUIManager;
    // Left unset, the scene's.
    engine::Ref<HabitatController> habitatController;

    void AllocateChestRewards(PrizeContainer* openedContainer, const ContainerOpenedArgs& args,
                              CurrencyUIManager* currencyUI);
    // Counts the bar's label of the resource up by the prize's quantity (animated).
    void UpdateCurrencyDisplay(const Prize& prize, ResourceType resource);

    void AllocateResources(const Prize& prize);
    void AllocateWolf(const Prize& prize);
    void AllocateAbility(const Prize& prize);
};

}  // namespace Kestrune
