#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class ActionExecutionHandler;
class BattleAI;
class BattleArenaResource;
class TurnBasedBattleController;

// The parts of a battle that the main scene and the headless battle share, wired to each other.
struct BattleRig {
    BattleArenaResource* arena = nullptr;
    TurnBasedBattleController* turns = nullptr;
    ActionExecutionHandler* queue = nullptr;
    BattleAI* ai = nullptr;
};

// Builds on `root` the arena with its spawn points (a side's members spaced along x, the two sides
// facing each other across z), the turn engine, the action queue and the opponent. Who chooses the
// player's actions, and how blows play their quick-time events, is the caller's.
BattleRig BuildBattleRig(engine::GameObject* root);

}  // namespace Kestrune
