#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Sprite;
}

namespace Kestrune {

class AttributeDisplay;
class CharacterEntity;
class DynamicLocalizedUILabel;
class LevelUpRewardsDisplay;

// The shown wolf's personality, rarity, Health, Attack and Speed and the rewards of its coming levels,
// following its level-ups.
class CharacterInfoDisplay : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::ui::Sprite> raritySprite;
    engine::Ref<DynamicLocalizedUILabel> personality;
    engine::Ref<DynamicLocalizedUILabel> rarity;
    engine::Ref<AttributeDisplay> health;
    engine::Ref<AttributeDisplay> attack;
    engine::Ref<AttributeDisplay> speed;
    engine::Ref<LevelUpRewardsDisplay> levelUpRewardsDisplay;

    void SetDisplayedCharacter(std::shared_ptr<CharacterEntity> character);
    void InitialiseAttributes();
    void OnLeveledUp(CharacterEntity& character);
    void ClearLevelUpRewards();
    const std::shared_ptr<CharacterEntity>& DisplayedCharacter() const { return displayedCharacter; }

private:
    std::shared_ptr<CharacterEntity> displayedCharacter;
    std::vector<engine::Connection> connections;
};

}  // namespace Kestrune
