#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "wolves/currencies/Supply.h"

namespace Kestrune {

class CurrencyUIManager;
class NumberDisplayLabel;

// The main-scene singleton that loads the five currencies from the second store, saves every change
// at once and drives their counters on the currency bar.
class SupplyContainer : public engine::Component {
public:
    static constexpr std::string_view GOLD_SUPPLY_KEY = "GoldSupply";
    static constexpr std::string_view GEM_SUPPLY_KEY = "GemSupply";
    static constexpr std::string_view MEAT_SUPPLY_KEY = "MeatSupply";
    static constexpr std::string_view BREED_ORB_SUPPLY_KEY = "BreedOrbSupply";
    static constexpr std::string_view EVOLVE_ORB_SUPPLY_KEY = "EvolveOrbSupply";
    static constexpr int GOLD_STARTING_AMOUNT = 10000;
    static constexpr int GEM_STARTING_AMOUNT = 20;
    static constexpr int MEAT_STARTING_AMOUNT = 1000;
    static constexpr int BREED_ORB_STARTING_AMOUNT = 15;
    static constexpr int EVOLVE_ORB_STARTING_AMOUNT = 15;

    // None outside the main scene.
    // The scene's currency, or outside the main scene the shared supply asset.
    static Supply& GoldSupply();
    static Supply& GemSupply();
    static Supply& MeatSupply();

    engine::Ref<CurrencyUIManager> currencyUIManager;
    // The shared supply assets; left unset they are taken from SupplyAssets.
    Supply* Gold = nullptr;
    Supply* Gems = nullptr;
    Supply* Meat = nullptr;
    Supply* BreedOrbs = nullptr;
    Supply* EvolveOrbs = nullptr;

    Supply& InitializeSupply(Supply& supply, std::string_view prefKey, int startingAmount,
                             NumberDisplayLabel* displayLabel);
    static void TryUpdateLabel(const SupplyEventArgs& args, NumberDisplayLabel* numberDisplayLabel);

    // The amount saved under the key, startingAmount when absent. A negative saved amount loads as 0
    // with a logged error rather than stopping the start.
    static int ReadSavedAmount(std::string_view prefKey, int startingAmount);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<NumberDisplayLabel> goldDisplay;
    engine::Ref<NumberDisplayLabel> gemsDisplay;
    engine::Ref<NumberDisplayLabel> meatDisplay;
    engine::Ref<NumberDisplayLabel> breedOrbDisplay;
    engine::Ref<NumberDisplayLabel> evolveOrbDisplay;
    std::vector<engine::Connection> counterSounds_;
};

}  // namespace Kestrune
