#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class FloatingText;
}

namespace Kestrune {

class UIFollowTarget;

// The numbers and words that rise over a combatant or a creature: damage in red (quick blows add
// up), healing in green (each heal on its own) and messages in the colour asked for.
class FloatingDamageOverlay : public engine::Component {
public:
    static constexpr engine::Color DAMAGE_COLOUR{1, 0, 0, 1};
    static constexpr engine::Color HEAL_COLOUR{0, 1, 0, 1};

    // Editor data.
    engine::Ref<UIFollowTarget> followTarget;
    engine::Ref<engine::ui::FloatingText> ht;

    // The combatant passes the damage negated.
    void SpawnDamage(float number);
    void SpawnHeal(int number);
    void SpawnMessage(std::string message, engine::Color colour);

    void OnCreate() override;

private:
    engine::ui::FloatingText* Text();
};

}  // namespace Kestrune
