#pragma once

#include <array>
#include <optional>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/widgets/TermWithParameters.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class Ability;
class DynamicLocalizedUILabel;

// One level's line of the ability detail: the icon and what the ability does at that level.
struct AbilitySpriteAndDescrition {
    engine::Ref<engine::ui::Sprite> abilitySprite;
    engine::Ref<DynamicLocalizedUILabel> abilityDescription;
};

// The glossary's ability detail: name, damage range, the personality that brings it, what each of
// the three levels does, and the button that demonstrates it on a wolf.
class AbilityInfoUI : public engine::Component {
public:
    static constexpr float DISPLAY_BUTTON_LOCK_SECONDS = 2.0f;

    // Editor data.
    engine::Ref<DynamicLocalizedUILabel> abilityNameLabel;
    engine::Ref<DynamicLocalizedUILabel> damageRangeLabel;
    engine::Ref<DynamicLocalizedUILabel> personalityLabel;
    std::array<AbilitySpriteAndDescrition, 3> abilitySpritesWithDescriptions;
    engine::Ref<engine::ui::Sprite> abilityIcon;
    engine::Ref<engine::ui::Button> displayAbilityButton;

    engine::Event<AbilityInfoUI> OnDisplayAbilitybuttonPressed;

    void OnCreate() override;

    void ShowAbility(const Ability& ability);
    void Hide();
    // Ignored while the button rests after an accepted press.
    void RaiseDisplayButtonClicked();

    void SetDamageLabel(const Ability& ability);
    void SetPersonalityRequiredLabel(Abilities ability);
    void SetAbilitySpriteAndDescriptions(const Ability& ability);

    // What the ability does at level index 0 to 2; none for a key past the catalogue.
    static std::optional<TermWithParameters> GetDescriptionForAbility(Abilities ability, int levelIndex);
    // The term of the personality that brings the ability ("Any" for the attacks).
    static const char* PersonalityTerm(Abilities ability);
};

}  // namespace Kestrune
