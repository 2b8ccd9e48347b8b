#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

// The button of one listed offer group: its countdown label and the press that opens the group.
class OfferButtonUI : public engine::Component {
public:
    engine::Ref<engine::ui::Label> timeLabel;
    engine::Ref<engine::ui::Button> button;
    std::function<void()> OnPressed;

    // Wired in the first frame, after the template has set the fields.
    void OnBegin() override;
};

}  // namespace Kestrune
