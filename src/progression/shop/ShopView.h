#pragma once

#include "engine/Object.h"
#include "ui/framework/UIView.h"

namespace Kestrune {

class ShopMainMenuUIParent;
class TabSwitcher;

// The shop screen: besides its panel groups it shows its tab row and the current tab, and folds
// them when it hides. World navigation is off while it shows.
class ShopView : public UIView {
public:
    engine::Ref<TabSwitcher> tabShopUI;
    // Its menu, which folds the tab rows when the screen hides (none: only tabShopUI folds).
    engine::Ref<ShopMainMenuUIParent> shopUI;

    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;
};

}  // namespace Kestrune
