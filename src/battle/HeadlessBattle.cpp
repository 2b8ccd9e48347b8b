/*
 * Builds a battle rig under one root object and drives it by stepping the engine by hand. The
 * constructor registers this object as body spawner and wires the player's chooser, the scripted
 * quick-time source and the winner callback; `Start` then fills both teams through that spawner,
 * and `RunToEnd` steps until the callback has stored a winner. `Clear` empties the arena so that
 * `Start` can be called again.
 */
#include "battle/HeadlessBattle.h"

#include <string>

#include "battle/ActionExecutionHandler.h"
#include "battle/AutoPlayerSelection.h"
#include "battle/BattleAI.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleElephantController.h"
#include "battle/BattleEntitySpawner.h"
#include "battle/BattleMovement.h"
#include "battle/BattleRig.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleWolfController.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

HeadlessBattle::HeadlessBattle(engine::Engine& engine)
    : engine_(engine), previousSpawner_(engine::Service<IBattleBodySpawner>::Find()) {
    engine::Service<IBattleBodySpawner>::Register(this);
    engine_.BeginBatch();
    engine::GameObject* root = engine_.CreateObject("BattleArena");
    root_ = root;
    const BattleRig rig = BuildBattleRig(root);
    auto* player = root->AddComponent<AutoPlayerSelection>();
    engine_.EndBatch();
    arena_ = rig.arena;
    turns_ = rig.turns;
    queue_ = rig.queue;
    ai_ = rig.ai;
    player_ = player;
    // The opponent's AI also serves as the player's chooser, so one set of rules picks for both
    // sides.
    rig.turns->playerAbilitySelectionHandler = player;
    player->chooser = rig.ai;
    rig.queue->quickTimeManager = &quickTime;
    completed_ = rig.turns->BattleCompleted.Subscribe([this](int winner) { winner_ = winner; });
}

// The order matters: the callback captures `this` and is cut first, and combatants are removed
// while the arena still exists. Each part is fetched through its reference, so one already gone is
// skipped.
HeadlessBattle::~HeadlessBattle() {
    completed_.Disconnect();
    if (BattleArenaResource* arena = arena_.Get()) {
        arena->Team(0).ClearTeam();
        arena->Team(1).ClearTeam();
        arena->DestroyRemainingBattleEntities();
    }
    // The queue points at the `quickTime` member, which dies with this object.
    if (ActionExecutionHandler* queue = queue_.Get()) queue->quickTimeManager = nullptr;
    if (engine::GameObject* root = root_.Get()) engine::Destroy(root);
    // Restores the earlier spawner only while this one is still registered, so a spawner installed
    // later is not overwritten.
    if (engine::Service<IBattleBodySpawner>::Is(this))
        engine::Service<IBattleBodySpawner>::Register(previousSpawner_);
}

BattleArenaResource& HeadlessBattle::Arena() const {
    return *arena_.Get();
}
TurnBasedBattleController& HeadlessBattle::Turns() const {
    return *turns_.Get();
}
ActionExecutionHandler& HeadlessBattle::Queue() const {
    return *queue_.Get();
}
BattleAI& HeadlessBattle::AI() const {
    return *ai_.Get();
}
AutoPlayerSelection& HeadlessBattle::Player() const {
    return *player_.Get();
}

void HeadlessBattle::Start(const BattleTeamEntityData& left, const BattleTeamEntityData& right, double step) {
    // Back to -1 first, or `Finished` would still report the previous battle's end.
    winner_ = -1;
    Arena().SpawnBattleEntitiesToTeams(left, 0);
    Arena().SpawnBattleEntitiesToTeams(right, 1);
    engine_.Step(step);
    Turns().StartBattle();
}

// A result equal to `maxFrames` is ambiguous: a battle ending on the last allowed frame returns
// the same number as one cut off, so ask `Finished`.
int HeadlessBattle::RunToEnd(double step, int maxFrames) {
    int frames = 0;
    while (!Finished() && frames < maxFrames) {
        engine_.Step(step);
        ++frames;
    }
    return frames;
}

// `winner_` is left alone, so the result stays readable until the next `Start`.
void HeadlessBattle::Clear() {
    Queue().Cleanup();
    Player().Cleanup();
    Arena().Team(0).ClearTeam();
    Arena().Team(1).ClearTeam();
    Arena().DestroyRemainingBattleEntities();
    Arena().Cleanup();
}

BattleEntityController* HeadlessBattle::SpawnBody(const char* name, const char* animator, bool inPlace,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
    BattleEntityController* controller = nullptr;
    engine_.BeginBatch();
    // The counter is shared by wolves and animals and is not reset between battles, so names stay
    // distinct: an animal first and a wolf second give Animal1 and Wolf2.
    engine::GameObject* body = engine_.CreateObject(std::string(name) + std::to_string(++bodies_));
    body->transform.SetPosition(position);
    body->transform.SetRotation(rotation);
    body->AddComponent<engine::Animator>(animator);
    body->AddComponent<BattleMovement>();
    // No collider: nothing taps a headless battle, and the trigger step would weigh every frame.
    if (inPlace) {
        controller = body->AddComponent<BattleElephantController>();
    } else {
        controller = body->AddComponent<BattleWolfController>();
    }
    engine_.EndBatch();
    return controller;
}

BattleEntityController* HeadlessBattle::SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                                                    const engine::Quaternion& rotation) {
    // Only an elephant gets the in-place controller; other animals move with the wolf's.
    return SpawnBody("Animal", "FightingAnimal", kind == AnimalType::Elephant, position, rotation);
}

BattleEntityController* HeadlessBattle::SpawnWolf(const CharacterEntity&, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
    return SpawnBody("Wolf", "Wolf", false, position, rotation);
}

}  // namespace Kestrune
