#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace Kestrune {

class AnimationManager;
class CharacterEntity;
class Habitat;
class IHabitatHub;

// Feeds the wolf the nearest habitat shows: 50 meat for 50 experience, the wolf eating beside a food
// object or playing its level-up; short of meat, the level-up itself is offered for gems.
class CharacterFeeder : public engine::Component {
public:
    static constexpr float EAT_SECONDS = 2.1f;
    static constexpr float LEVEL_UP_EFFECT_SECONDS = 3.0f;
    static constexpr const char* LEVEL_UP_EFFECT = "WolfLevelUp";

    // Editor data: prefab and effect names, and the price label.
    std::string foodPrefab;
    std::string foodAppearParticlePrefab;
    engine::Ref<engine::ui::Label> meatCostLabel;
    // The hub; found in the scene when left unset.
    engine::Ref<engine::Component> oversightModel;

    void SetCharacterToFeed(Habitat& habitat);
    // The feed button.
    void TryIncreaseCharacterXP();
    // The bought level-up, for the wolf that was paid for.
    void IncreaseCharacterLevel(const std::shared_ptr<CharacterEntity>& wolf);
    void FeedCharacterXPChanged(bool levelUp);
    void FeedCharacterOnLevelChange(CharacterEntity& character, bool rewardGained,
                                    bool transformationWillOccur);
    void DestroyFoodAndStopAnimation();
    void DestroyFood();

    const std::shared_ptr<CharacterEntity>& CurrentChar() const { return currentChar; }
    engine::GameObject* CurrentFood() const { return currentFood.Get(); }

    void OnBegin() override;

private:
    IHabitatHub* Hub();
    void SetEating(bool eating);

    engine::Ref<engine::GameObject> currentFood;
    std::shared_ptr<CharacterEntity> currentChar;
    engine::Ref<Habitat> currentHabitat;
    engine::Vector3 currentCharTransform{0, 0, 0};
    engine::Ref<AnimationManager> currentCharacterAnimation;
    engine::RoutineHandle eatRoutine;
    std::vector<engine::Connection> wolfConnections;
};

}  // namespace Kestrune
