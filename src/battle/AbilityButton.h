#pragma once

#include <string>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class LevelStars;

// One slot of the battle's ability bar: the ability's icon, its level stars and its card count. A
// button without cards looks locked but can still be pressed (the bar's owner refuses it).
class AbilityButton : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::ui::Label> cardCountLabel;
    // Shows the ability's name, where the screen is read as text; optional.
    engine::Ref<engine::ui::Label> abilityNameLabel;
    engine::Ref<engine::ui::Sprite> abilitySprite;
    engine::Ref<engine::GameObject> greyedOutObj;
    engine::Ref<LevelStars> abilityStars;
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::ui::Sprite> backgroundSprite;
    engine::Color borderLockedColor{0.1f, 0.1f, 0.1f, 1};
    engine::Color borderUnlockedColor{0.8f, 0.8f, 0.8f, 1};
    engine::Color lockedColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color unlockedColor{1, 1, 1, 1};

    engine::Event<AbilityButton, Abilities> Pressed;

    Abilities ability = Abilities::ClawAttack;

    void OnCreate() override;

    void RaisePressedAction();
    void SetAbility(Abilities newAbility);
    void SetNumberOfStars(int stars);
    void SetSprite(const std::string& spriteName);
    void SetCardCount(int count);
    void ToggleCardCountLabel(bool shown);
    // Unlocked or locked colours; the button stays pressable either way.
    void ActivateButton(bool unlocked);
    bool LooksUnlocked() const { return unlocked_; }

    engine::ui::Button* Button() const { return button_.Get(); }

private:
    engine::Ref<engine::ui::Button> button_;
    bool unlocked_ = true;
};

}  // namespace Kestrune
