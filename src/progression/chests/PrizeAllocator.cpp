/*
 * Hands each won prize to its owner by category: resources to a supply, wolves to a habitat or the
 * waiting queue, ability cards to the card bank. Granting and showing are separate steps:
 * AllocateChestRewards changes the balances, while UpdateCurrencyDisplay only moves a label and
 * needs the currency UI that the former stored.
 */
#include "progression/chests/PrizeAllocator.h"

#include <optional>
#include <string>

#include "abilities/AbilityCardBank.h"
#include "core/util/CurrencyName.h"
#include "engine/Log.h"
#include "habitats/HabitatController.h"
#include "progression/chests/PendingWolfPrizes.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/widgets/NumberDisplayLabel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

namespace {
std::optional<CurrencyName> CurrencyOf(ResourceType resource) {
    switch (resource) {
        case ResourceType::GOLD:
            return CurrencyName::Gold;
        case ResourceType::GEMS:
            return CurrencyName::Gems;
        case ResourceType::MEAT:
            return CurrencyName::Meat;
        case ResourceType::BREEDING_ORB:
            return CurrencyName::BreedOrbs;
        case ResourceType::EVOLVE_ORB:
            return CurrencyName::EvolveOrbs;
        // Loyalty points have no supply here, so callers get no currency and neither grant nor
        // display anything.
        case ResourceType::LOYALTY_POINTS:
            return std::nullopt;
    }
    return std::nullopt;
}

// The scene's supplies (which save each change), or the shared assets outside a scene.
Supply& SupplyOf(CurrencyName currency) {
    const SupplyContainer* supplies = engine::Service<SupplyContainer>::Find();
    // Stays null when there is no supply container or when its field for this currency is unset;
    // both cases fall through to the shared asset below.
    Supply* scene = nullptr;
    if (supplies != nullptr) {
        switch (currency) {
            case CurrencyName::Gold:
                scene = supplies->Gold;
                break;
            case CurrencyName::Gems:
                scene = supplies->Gems;
                break;
            case CurrencyName::Meat:
                scene = supplies->Meat;
                break;
            case CurrencyName::BreedOrbs:
                scene = supplies->BreedOrbs;
                break;
            case CurrencyName::EvolveOrbs:
                scene = supplies->EvolveOrbs;
                break;
        }
    }
    if (scene != nullptr) return *scene;
    switch (currency) {
        case CurrencyName::Gold:
            return SupplyAssets::Gold();
        case CurrencyName::Gems:
            return SupplyAssets::Gems();
        case CurrencyName::Meat:
            return SupplyAssets::Meat();
        case CurrencyName::BreedOrbs:
            return SupplyAssets::BreedOrbs();
        case CurrencyName::EvolveOrbs:
            return SupplyAssets::EvolveOrbs();
    }
    // Reached only by a value outside the enum, since a reference must be returned.
    return SupplyAssets::Gold();
}
}  // namespace

void PrizeAllocator::AllocateChestRewards(PrizeContainer*, const ContainerOpenedArgs& args,
                                          CurrencyUIManager* currencyUI) {
    // Kept for the later UpdateCurrencyDisplay calls, which get no UI of their own. Each call
    // replaces it, even with null.
    currencyUIManager = currencyUI;
    for (const auto& prize : args.prizes) {
        switch (prize->PrizeItem->PrizeCategory) {
            case PrizeCategory::RESOURCE:
                AllocateResources(*prize);
                break;
            case PrizeCategory::WOLF:
                AllocateWolf(*prize);
                break;
            case PrizeCategory::ABILITY:
                AllocateAbility(*prize);
                break;
        }
    }
}

void PrizeAllocator::UpdateCurrencyDisplay(const Prize& prize, ResourceType resource) {
    const auto currency = CurrencyOf(resource);
    // A resource without a currency, or a missing UI, leaves the bar alone; the grant itself does
    // not depend on this method.
    if (!currency || !currencyUIManager) return;
    if (NumberDisplayLabel* label = currencyUIManager->GetCurrencyLabel(*currency)) {
        label->IncrementDisplayOfCurrentValue(prize.Quantity, false);
    }
}

void PrizeAllocator::AllocateResources(const Prize& prize) {
    const auto currency = CurrencyOf(prize.PrizeItem->ResourceID);
    if (!currency) return;
    // Uses the quantity as it stands in the prize, so the roll and any doubling must be done
    // before allocation.
    SupplyOf(*currency).AddSupply(prize.Quantity, false);
}

void PrizeAllocator::AllocateWolf(const Prize& prize) {
    const int wolfID = prize.PrizeItem->WolfID;
    // Checked before anything is changed, so an unknown kind is neither unlocked nor queued. Load
    // would drop such an id anyway.
    if (!CharacterDataContainer::Contains(wolfID)) {
        engine::Log::Error("chest prize: no wolf kind " + std::to_string(wolfID));
        return;
    }
    // A habitat controller set on the component wins over the scene's.
    HabitatController* habitats =
        habitatController ? habitatController.Get() : engine::Service<HabitatController>::Find();
    // The kind is unlocked as soon as it is won, even if the wolf itself has to wait for room.
    CharacterDataContainer::GetCharacterData(wolfID).SetUnlocked(true);
    // With no habitats to ask, the wolf joins the end of the queue and waits for a later
    // PlacePending.
    if (habitats == nullptr) {
        PendingWolfPrizes::Add(wolfID);
        return;
    }
    // Set before both placement attempts. PlacePending restores the value it found, which is this
    // false, so it still holds when TryPlace runs.
    habitats->canChangeViewOnWolfAdded = false;
    // Wolves still waiting for room go first, so the order won is kept.
    PendingWolfPrizes::PlacePending(*habitats);
    // The queue is read again because PlacePending may have shortened it. If any wolf still waits,
    // the new one goes behind it without a try: with 4 waiting and 9 just won, a full house leaves
    // "4,9".
    if (!PendingWolfPrizes::Load().empty() || !PendingWolfPrizes::TryPlace(*habitats, wolfID)) {
        PendingWolfPrizes::Add(wolfID);
        engine::Log::Info("chest wolf kept until a habitat has room: kind " + std::to_string(wolfID));
    }
}

void PrizeAllocator::AllocateAbility(const Prize& prize) {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    AbilityCardBank* bank = hub != nullptr ? hub->GetAbilityCardBank() : nullptr;
    // Either the hub or its bank may be absent; the card is then logged and not granted, and the
    // remaining prizes are still handled.
    if (bank == nullptr) {
        engine::Log::Error("chest prize: no card bank for " + prize.PrizeItem->Name);
        return;
    }
    // One prize is one ability, with its quantity as the number of cards.
    bank->AddCard(prize.PrizeItem->AbilityID, prize.Quantity);
}

}  // namespace Kestrune
