#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;

// A buy button of the shop's VIP tab: shows its tier's price and length, and buys the tier with gems.
class VIPSubButton : public engine::Component {
public:
    engine::Ref<engine::ui::Label> priceLabel;
    engine::Ref<DynamicLocalizedUILabel> subLengthLabel;
    // The place among the tab's buttons it takes at its first frame; below 0: left to the caller.
    int buttonNum = -1;

    // Button n (from 0) sells tier n + 1.
    void InitialiseButton(int buttonNum);
    // The tier is checked before the gems are taken: an unknown tier, a running subscription or a
    // missing controller take nothing. Too few gems open the gem-pack offer.
    void PurchaseVIPSubscription(int tier);

    void OnCreate() override;
    void OnBegin() override;

private:
    engine::Ref<engine::ui::Button> button_;
    int tier_ = 0;
};

}  // namespace Kestrune
