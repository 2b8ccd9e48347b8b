#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "wolves/currencies/SupplyEventArgs.h"

namespace Kestrune {

// One currency: a shared object that lives as long as the game, so every payer and earner of the
// currency holds the same one. Its name comes from the supply assets and is read by analytics.
class Supply {
public:
    explicit Supply(std::string name) : name_(std::move(name)) {}
    Supply(const Supply&) = delete;
    Supply& operator=(const Supply&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Sets both amounts and drops every listener (those of an earlier scene). A negative amount is
    // refused with a logged error and changes nothing.
    void Initialize(int amount);
    // Adds a positive amount, saturating at the largest int; 0 or less does nothing.
    void AddSupply(int amountToAdd, bool updateLabels);
    // Spends the amount if it is held; 0 is paid without a change, a negative amount is refused.
    bool UseSupply(int amountToUse);
    // Adds, but never beyond maxLimit; never takes away.
    void AddSupplyWithMaxLimit(int amountToAdd, int maxLimit);

    int Amount() const { return amount_; }
    void SetAmount(int amount) { amount_ = amount; }
    int PreviousAmount() const { return previousAmount_; }
    void SetPreviousAmount(int amount) { previousAmount_ = amount; }

    engine::Event<Supply, Supply&, const SupplyEventArgs&> AmountChanged;

private:
    void Change(int newAmount, bool updateLabels);

    std::string name_;
    int amount_ = 0;
    int previousAmount_ = 0;
};

}  // namespace Kestrune
