#pragma once

#include "ui/framework/UIView.h"

namespace Kestrune {

// The shop's entry screen (wolves, chests, VIP): world navigation is off while it shows.
class ShopEntryView : public UIView {
public:
    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;
};

// The shop screen's VIP and wolf pages as screens of their own; they behave as any screen.
class ShopVipView : public UIView {};
class ShopWolfView : public UIView {};

}  // namespace Kestrune
