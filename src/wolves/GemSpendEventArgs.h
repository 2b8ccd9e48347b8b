#pragma once

#include <string>
#include <utility>

namespace Kestrune {

// What a gem purchase inside the game was for, and how many gems it took; analytics record it.
struct GemSpendEventArgs {
    GemSpendEventArgs(std::string source, int amount) : Source(std::move(source)), Amount(amount) {}

    std::string Source;
    int Amount = 0;
};

}  // namespace Kestrune
