#pragma once

#include <memory>
#include <vector>

#include "battle/IBattleBodySpawner.h"
#include "battle/ScriptedQuickTime.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Kestrune {

class ActionExecutionHandler;
class AutoPlayerSelection;
class BattleAI;
class BattleArenaResource;
class BattleTeamEntityData;
class TurnBasedBattleController;

// A whole battle without a scene, for tests and the benchmark: an arena with three spawn points a
// side, the turn engine, the action queue and the opponent, both sides choosing by the opponent's
// rules (the player's side through `AutoPlayerSelection`, its blows playing scripted quick-time
// results), and bare bodies (an animator, a movement and a wolf's or an elephant's controller; no
// collider, since nothing taps them).
// While it lives it is the registered body spawner; the one before comes back when it goes.
class HeadlessBattle : public IBattleBodySpawner {
public:
    explicit HeadlessBattle(engine::Engine& engine);
    ~HeadlessBattle() override;
    HeadlessBattle(const HeadlessBattle&) = delete;
    HeadlessBattle& operator=(const HeadlessBattle&) = delete;

    ScriptedQuickTime quickTime;

    // Spawns both sides, lets the bodies take their first frame and starts the turns.
    void Start(const BattleTeamEntityData& left, const BattleTeamEntityData& right, double step);
    bool Finished() const { return winner_ >= 0; }
    int Winner() const { return winner_; }
    // Steps until the battle ends or `maxFrames` passed; the frames stepped.
    int RunToEnd(double step, int maxFrames);
    // Removes every combatant and frees the arena for the next battle.
    void Clear();

    BattleArenaResource& Arena() const;
    TurnBasedBattleController& Turns() const;
    ActionExecutionHandler& Queue() const;
    BattleAI& AI() const;
    AutoPlayerSelection& Player() const;

    BattleEntityController* SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                                        const engine::Quaternion& rotation) override;
    BattleEntityController* SpawnWolf(const CharacterEntity& wolf, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) override;

private:
    BattleEntityController* SpawnBody(const char* name, const char* animator, bool inPlace,
                                      const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Engine& engine_;
    IBattleBodySpawner* previousSpawner_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<BattleArenaResource> arena_;
    engine::Ref<TurnBasedBattleController> turns_;
    engine::Ref<ActionExecutionHandler> queue_;
    engine::Ref<BattleAI> ai_;
    engine::Ref<AutoPlayerSelection> player_;
    engine::Connection completed_;
    int winner_ = -1;
    int bodies_ = 0;
};

}  // namespace Kestrune
