#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

// One exchange offer on the screen: what it gives, what it costs and its button.
class SupplyExchangeUI : public engine::Component {
public:
    engine::Ref<engine::ui::Label> recievedSupplyLabel;
    engine::Ref<engine::ui::Label> givenSupplyLabel;
    engine::Ref<engine::ui::Button> exchangeButton;

    std::function<void()> ExchangeButtonPressed;

    void SetGivenSupplyLabel(int amount);
    void SetRecievedSupplyLabel(int amount);
    void RaiseExchangeButtonPressed();

    void OnCreate() override;
};

}  // namespace Kestrune
