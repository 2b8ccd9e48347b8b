/*
 * Adds one line to `look` for the chest slots, read from the slot bar and its bank on each call.
 * Each slot is described by DescribeSlot, and chests that found no slot are counted at the end.
 */
#include "ChestSlotCommands.h"

#include <string>

#include "FrontEnd.h"
#include "core/time/CountdownText.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/i18n/Localization.h"
#include "progression/chests/ChestBank.h"
#include "progression/chests/ChestSlotGridUI.h"
#include "progression/chests/ChestSlotsController.h"

namespace kestrune_app {

namespace {

// `index` counts from zero and is shown from one, so index 0 reads "1 empty" when nothing is in
// it.
std::string DescribeSlot(const Kestrune::ChestSlotsController& bar, const ChestSlotData& slot, int index) {
    std::string text = std::to_string(index + 1) + " ";
    if (!slot.occupyingChestType) return text + "empty";
    // The chest by the name its slot shows.
    text += engine::i18n::Localization::Shared().Render(Kestrune::ChestTypeName(*slot.occupyingChestType));
    if (slot.unlocked) return text + " ready to open";
    // Can be zero or less when the time has run out but the slot is not marked unlocked yet; it
    // then shows as "0m 0s".
    const auto remaining = slot.unlockDateTime - Kestrune::TimeProvider::Now();
    text +=
        " locked " + (remaining.count() > 0 ? Kestrune::CountdownText::Bar(remaining) : std::string("0m 0s"));
    const int cost = bar.SkipCostOfSlot(index);
    // A negative cost means there is no price to show, while zero is a real price and reads "skip
    // free".
    if (cost >= 0) text += cost == 0 ? " (skip free)" : " (skip " + std::to_string(cost) + " gems)";
    return text;
}

std::string DescribeChestSlots(engine::Engine& engine) {
    auto* bar = engine.FindObjectOfType<Kestrune::ChestSlotsController>(true);
    ChestBank* bank = bar ? bar->Bank() : nullptr;
    // The bar's bank must also be the registered one; otherwise the section stays empty.
    if (!bank || engine::Service<ChestBank>::Find() != bank) return {};
    std::string text = "  chest slots";
    if (const Kestrune::ChestSlotGridUI* grid = bar->chestSlotGridUI.Get())
        text += grid->CurrentlyShowing() ? " (out)" : " (in)";
    text += ":";
    for (int i = 0; i < ChestBank::numSlots; ++i)
        text += (i ? " | " : " ") + DescribeSlot(*bar, bank->chestSlots()[static_cast<std::size_t>(i)], i);
    if (const std::size_t waiting = bank->WaitingChests().size(); waiting > 0)
        text += " | " + std::to_string(waiting) + " waiting for a slot";
    return text + "\n";
}

}  // namespace

void InstallChestSlots(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeChestSlots(frontEnd.Engine()); });
}

}  // namespace kestrune_app
