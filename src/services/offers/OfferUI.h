#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class LoyaltyPointLabel;

// The panel of an offer; several offers of a group may share one. The name, description and
// percent-off labels carry term bindings; cost and previous cost are plain text.
class OfferUI : public UIParent {
public:
    engine::Ref<engine::ui::Label> offerNameLabel;
    engine::Ref<engine::ui::Label> offerDescriptionLabel;
    engine::Ref<engine::ui::Button> buyOfferButton;
    engine::Ref<engine::ui::Label> costLabel;
    engine::Ref<engine::ui::Label> previousCostLabel;
    engine::Ref<engine::ui::Label> percentOffLabel;
    engine::Ref<LoyaltyPointLabel> loyaltyLabel;
    engine::Ref<engine::GameObject> loyaltyLabelParent;

    engine::Event<OfferUI> OnBuyOfferButtonPressed;

    void OnCreate() override;
    // The button is wired in the first frame, after the scene has set the fields.
    void OnBegin() override;
};

}  // namespace Kestrune
