#pragma once

#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class ShopView;

// The shop entry's buttons: each of the three opens the shop screen at its tab, the return button
// goes back to the Main screen.
class ShopEntryUIParent : public UIParent {
public:
    engine::Ref<engine::ui::Button> wolfShopButton;
    engine::Ref<engine::ui::Button> chestShopButton;
    engine::Ref<engine::ui::Button> vipShopButton;
    engine::Ref<engine::ui::Button> returnButton;
    // The Shop screen, taken at creation.
    engine::Ref<ShopView> shopView;

    void ShowWolfShop();
    void ShowChestShop();
    void ShowVipShop();

    void OnCreate() override;

private:
    void ShowShopAt(int tabIndex);
};

}  // namespace Kestrune
