/*
 * Keeps a currency's amount and announces its changes. Adding and spending end in Change, which
 * raises AmountChanged with the new and the previous amount; Initialize raises nothing and drops
 * the listeners, so subscribe after it.
 */
#include "wolves/currencies/Supply.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Log.h"

namespace Kestrune {

namespace {
constexpr std::int64_t INT_MAXIMUM = std::numeric_limits<int>::max();
}

void Supply::Initialize(int amount) {
    if (amount < 0) {
        engine::Log::Error("Supply " + name_ + ": amount out of range: " + std::to_string(amount));
        return;
    }
    // A shared supply outlives the scenes; the scene that initialises it subscribes afresh.
    AmountChanged.Clear();
    amount_ = amount;
    previousAmount_ = amount;
}

void Supply::AddSupply(int amountToAdd, bool updateLabels) {
    if (amountToAdd <= 0) return;
    // Summed in 64 bits because an int could overflow before the cap is applied.
    const std::int64_t sum = static_cast<std::int64_t>(amount_) + amountToAdd;
    Change(static_cast<int>(std::min(sum, INT_MAXIMUM)), updateLabels);
}

bool Supply::UseSupply(int amountToUse) {
    if (amountToUse < 0) return false;
    if (amountToUse == 0) return true;
    if (amount_ < amountToUse) return false;
    Change(amount_ - amountToUse, true);
    return true;
}

void Supply::AddSupplyWithMaxLimit(int amountToAdd, int maxLimit) {
    const std::int64_t target =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(amount_) + amountToAdd, 0, std::max(maxLimit, 0));
    // With 90 held, 20 to add and a limit of 100 the step is 10; with 120 held it is -20 and
    // nothing changes.
    const std::int64_t step = target - amount_;
    if (step > 0) AddSupply(static_cast<int>(step), true);
}

void Supply::Change(int newAmount, bool updateLabels) {
    // Both amounts are set before the event, so a listener that reads the supply sees the new
    // state.
    previousAmount_ = amount_;
    amount_ = newAmount;
    AmountChanged.Raise(*this, SupplyEventArgs{amount_, previousAmount_, updateLabels});
}

}  // namespace Kestrune
