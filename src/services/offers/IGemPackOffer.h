#pragma once

#include <functional>

namespace Kestrune {

// The buy-gems popup an offer opens when its gem price is not paid: it offers the pack for the gems
// still missing and runs `closed` when it closes, bought or not. The store registers it through
// engine::Service; without one the offer logs once and shows again at once.
class IGemPackOffer {
public:
    virtual ~IGemPackOffer() = default;
    virtual void ShowPackToBuy(int gemCost, std::function<void()> closed) = 0;

    static IGemPackOffer& Get();
};

}  // namespace Kestrune
