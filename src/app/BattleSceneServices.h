#pragma once

#include <memory>

#include "battle/IBattleBodySpawner.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

namespace QTE {
class QTEHandlerMain;
}

class ActionExecutionHandler;
class IAbilityEffects;
class BattleParticleEffects;
class QTEHandlerQuickTime;

// What the main scene's battle rig needs from the rest of the scene: the bodies of the combatants
// (made here as battle bodies: animator, movement, collider and controller), the abilities' effects
// (`BattleParticleEffects` on the scene's particle manager, so rays fly and pinned effects land at
// their time), and the quick-time handler and card bank the action queue plays through. The battle
// has its own quick-time handler: the hunt sets its handler's difficulty, which a battle never takes.
// Installed while the scene lives.
class BattleSceneServices : public engine::Component, public IBattleBodySpawner {
public:
    // Editor data.
    engine::Ref<ActionExecutionHandler> actionExecutionHandler;
    engine::Ref<QTE::QTEHandlerMain> quickTimeHandler;

    BattleSceneServices();
    ~BattleSceneServices() override;

    // The abilities' effects, which the scene installs beside the spawner.
    IAbilityEffects* Effects() const;

    void OnBegin() override;
    void OnDestroy() override;

    BattleEntityController* SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                                        const engine::Quaternion& rotation) override;
    BattleEntityController* SpawnWolf(const CharacterEntity& wolf, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) override;

private:
    BattleEntityController* SpawnBody(const std::string& name, const char* animator, bool inPlace,
                                      const engine::Vector3& position, const engine::Quaternion& rotation);

    std::unique_ptr<QTEHandlerQuickTime> quickTime_;
    std::unique_ptr<BattleParticleEffects> effects_;
    int bodies_ = 0;
};

}  // namespace Kestrune
