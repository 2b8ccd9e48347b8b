/*
 * Loads the saved currencies into the shared supplies when the scene's container is created, and
 * ties each supply to its saved value and its counter label. From then on a change raised by a
 * supply is written to the preferences and, if it asks for that, shown on the label. The static
 * accessors let other code reach a supply whether or not a container exists.
 */
#include "wolves/currencies/SupplyContainer.h"

#include <string>

#include "core/util/CurrencyName.h"
#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/NumberDisplayLabel.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {

Supply& SupplyContainer::GoldSupply() {
    // With no container registered, or one whose field is unset, the caller still gets the shared
    // asset and never a null.
    const SupplyContainer* instance = engine::Service<SupplyContainer>::Find();
    return instance && instance->Gold ? *instance->Gold : SupplyAssets::Gold();
}
Supply& SupplyContainer::GemSupply() {
    const SupplyContainer* instance = engine::Service<SupplyContainer>::Find();
    return instance && instance->Gems ? *instance->Gems : SupplyAssets::Gems();
}
Supply& SupplyContainer::MeatSupply() {
    const SupplyContainer* instance = engine::Service<SupplyContainer>::Find();
    return instance && instance->Meat ? *instance->Meat : SupplyAssets::Meat();
}

int SupplyContainer::ReadSavedAmount(std::string_view prefKey, int startingAmount) {
    const int saved = platform::Prefs::Second().GetInt(prefKey, startingAmount);
    // Supply::Initialize would refuse a negative amount and keep the old amount and the old
    // listeners, so it is turned into 0 here. The stored value stays as it is until the next
    // change is saved.
    if (saved < 0) {
        engine::Log::Error("Saved amount " + std::to_string(saved) + " of " + std::string(prefKey) +
                           " is negative; loaded as 0");
        return 0;
    }
    return saved;
}

void SupplyContainer::OnCreate() {
    if (!Gold) Gold = &SupplyAssets::Gold();
    if (!Gems) Gems = &SupplyAssets::Gems();
    if (!Meat) Meat = &SupplyAssets::Meat();
    if (!BreedOrbs) BreedOrbs = &SupplyAssets::BreedOrbs();
    if (!EvolveOrbs) EvolveOrbs = &SupplyAssets::EvolveOrbs();

    // The labels have to be fetched before the supplies are initialised, since InitializeSupply
    // binds the label it is given at that moment.
    if (CurrencyUIManager* bar = currencyUIManager.Get()) {
        goldDisplay = bar->GetCurrencyLabel(CurrencyName::Gold);
        gemsDisplay = bar->GetCurrencyLabel(CurrencyName::Gems);
        meatDisplay = bar->GetCurrencyLabel(CurrencyName::Meat);
        breedOrbDisplay = bar->GetCurrencyLabel(CurrencyName::BreedOrbs);
        evolveOrbDisplay = bar->GetCurrencyLabel(CurrencyName::EvolveOrbs);
    }
    InitializeSupply(*Gold, GOLD_SUPPLY_KEY, GOLD_STARTING_AMOUNT, goldDisplay.Get());
    InitializeSupply(*Gems, GEM_SUPPLY_KEY, GEM_STARTING_AMOUNT, gemsDisplay.Get());
    InitializeSupply(*Meat, MEAT_SUPPLY_KEY, MEAT_STARTING_AMOUNT, meatDisplay.Get());
    InitializeSupply(*BreedOrbs, BREED_ORB_SUPPLY_KEY, BREED_ORB_STARTING_AMOUNT, breedOrbDisplay.Get());
    InitializeSupply(*EvolveOrbs, EVOLVE_ORB_SUPPLY_KEY, EVOLVE_ORB_STARTING_AMOUNT, evolveOrbDisplay.Get());
}

void SupplyContainer::OnDestroy() {
    engine::Service<SupplyContainer>::Unregister(this);
}

Supply& SupplyContainer::InitializeSupply(Supply& supply, std::string_view prefKey, int startingAmount,
                                          NumberDisplayLabel* displayLabel) {
    // Must come before the subscriptions below, because Initialize clears the listeners. That also
    // keeps a second scene from stacking another saver on the same supply.
    supply.Initialize(ReadSavedAmount(prefKey, startingAmount));

    // Both stay on the shared supply until the next scene initialises it again, so a change made
    // between scenes is still saved; the label is held weakly for that reason.
    supply.AmountChanged
        .Subscribe([key = std::string(prefKey)](Supply&, const SupplyEventArgs& args) {
            // Saves every announced change, including those with updateLabels off.
            platform::Prefs::Second().SetInt(key, args.Amount);
        })
        .Release();
    engine::Ref<NumberDisplayLabel> label(displayLabel);
    supply.AmountChanged
        .Subscribe([label](Supply&, const SupplyEventArgs& args) { TryUpdateLabel(args, label.Get()); })
        .Release();

    if (displayLabel) {
        // Initialize on the supply raised no event, so the label has to be given the loaded amount
        // directly.
        displayLabel->Initialize(supply.Amount());
        // Unlike the two subscriptions above, these are kept in counterSounds_ and not released,
        // so they belong to this container.
        counterSounds_.push_back(
            displayLabel->StartedLerping.Subscribe([] { UISounds::ToggleCounterLoop(true); }));
        counterSounds_.push_back(
            displayLabel->StoppedLerping.Subscribe([] { UISounds::ToggleCounterLoop(false); }));
    }
    return supply;
}

void SupplyContainer::TryUpdateLabel(const SupplyEventArgs& args, NumberDisplayLabel* numberDisplayLabel) {
    // The label is null when the supply was set up without one or when its scene has gone; the
    // amount has its own listener and is saved all the same.
    if (!args.updateLabels || !numberDisplayLabel) return;
    numberDisplayLabel->UpdateDisplay(args.PreviousAmount, args.Amount, false);
}

}  // namespace Kestrune
