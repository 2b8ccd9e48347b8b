#pragma once

#include "engine/Service.h"

namespace Kestrune {

// The way into the shop screen at one of its tabs, for the screens of this layer (the shop sits
// above it and implements it as engine::Service<IShopTabs>).
class IShopTabs {
public:
    static constexpr int WOLF_TAB = 0;
    static constexpr int CHEST_TAB = 1;
    static constexpr int VIP_TAB = 2;

    virtual ~IShopTabs() = default;
    // Chooses the tab and changes to the shop screen.
    virtual void OpenShopAtTab(int tabIndex) = 0;
};

}  // namespace Kestrune
