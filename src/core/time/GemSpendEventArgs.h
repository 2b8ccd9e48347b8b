#pragma once

#include <string>

namespace Kestrune {

// What a gem purchase inside the game hands to the analytics loggers.
class GemSpendEventArgs {
public:
    GemSpendEventArgs(std::string source, int amount) : Source(std::move(source)), Amount(amount) {}

    std::string Source;
    int Amount;
};

}  // namespace Kestrune
