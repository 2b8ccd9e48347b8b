#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class TweenAlpha;
}

namespace Kestrune {

// Flashes a "something new" indicator through the alpha tween on its object: once, or looped until
// switched off.
class IndicatorFlasher : public engine::Component {
public:
    void FlashIndicatorOnce();
    void ToggleLoopIndicatorFlash(bool on);

    void OnCreate() override;

private:
    engine::ui::TweenAlpha* Tween();

    engine::Ref<engine::ui::TweenAlpha> tween_;
};

}  // namespace Kestrune
