/*
 * Declares the panel that shows one calendar reward, with SetReward as the entry point that picks
 * the reward-specific setters.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}

namespace Kestrune {

class DynamicLocalizedUILabel;
struct DayReward;

// One day of the login calendar's grid: the day, the reward's icon and its text.
class DailyPrizePanel : public engine::Component {
public:
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<DynamicLocalizedUILabel> rewardLabel;
    engine::Ref<engine::ui::Sprite> rewardIcon;
    engine::Ref<engine::GameObject> rewardSpawnPos;
    engine::Ref<DynamicLocalizedUILabel> dayLabel;

    // Applied by SetHorseReward, in the unit of the sprite's width.
    static constexpr float HORSE_ICON_WIDTH = 119.0f;

    void SetReward(const DayReward& reward);
    // Overwrites the day line written by SetReward, so call it after SetReward.
    void SetDayText(std::string_view term);
    void SetFoodOrCurrencyReward(const DayReward& reward);
    void SetHorseReward(const DayReward& reward);
    void SetRewardText(int value, std::string_view rewardNameTerm);
    // Taken by value so that a name built by the caller can be moved into the sprite.
    void SetSpriteReward(std::string spriteName);
    void SetBackgroundColour(const engine::Color& colour);
};

}  // namespace Kestrune
