#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
}  // namespace engine::ui

namespace Kestrune {

// A floating reward amount that drifts, fades out and then removes its whole object.
class FadingReward : public engine::Component {
public:
    engine::Ref<engine::ui::Sprite> rewardSprite;
    engine::Ref<engine::ui::Label> rewardAmount;

    // The field when set, else the tween of that kind on this object (looked up once).
    engine::ui::TweenPosition* TweenPosition();
    engine::ui::TweenAlpha* TweenAlpha();

    void OnBegin() override;
    void SetReward(int amount);
    void SetReward(int amount, const std::string& spriteName);
    // Seconds until the label is gone: the fade's delay and duration.
    float GetRewardShowTime();

    engine::Ref<engine::ui::TweenPosition> tweenPosition;
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;
};

}  // namespace Kestrune
