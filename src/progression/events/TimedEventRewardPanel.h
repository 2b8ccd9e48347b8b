#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "progression/events/TimedEventPrize.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

// One milestone prize along the event screen's bar: its picture, "x" and the amount, and a mark once
// the points have reached it.
class TimedEventRewardPanel : public engine::Component {
public:
    static inline const engine::Vector2 ABILITY_AND_ORB_SPRITE_DIMENSIONS{50, 50};
    static inline const engine::Vector2 CURRENCY_SPRITE_DIMENSIONS{50, 90};

    // The term naming what a prize gives (the wolf kind's name, "Meat", "Gold", ...), as the screen
    // names it beside its amount.
    static std::string PrizeTerm(const TimedEventPrize& prize);

    TimedEventPrize prize;
    engine::Ref<engine::ui::Sprite> rewardSprite;
    engine::Ref<engine::ui::Label> rewardQuantity;
    engine::Ref<engine::GameObject> rewardUnlockedIcon;

    // Keeps the prize and shows it.
    void SetReward(const TimedEventPrize& prize);
    void SpawnCurrencyReward();
    void SetRewardSprite(const std::string& sprite);
    void RewardUnlocked(bool unlocked);
};

}  // namespace Kestrune
