#pragma once

#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The buy-habitat panel group: brings the gold counter along, and leaves it shown while the currency
// popup is open over it.
class BuyHabitatUIParent : public UIParent {
public:
    static constexpr float GOLD_SHOW_DELAY = 0.01f;

    engine::Ref<PopupWindow> currencyPopupWindow;
    engine::Ref<engine::GameObject> goldParent;

    void ShowChildren() override;
    void HideChildren() override;

private:
    bool currencyPopupBeingShown = false;
};

}  // namespace Kestrune
