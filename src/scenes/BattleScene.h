#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class AreaPreyActivityController;
class Area;
class BattleState;
class EnergyContainer;
class ProgressQuestController;
class UIOverlayDisplayer;

namespace QTE {
class QTEHandlerMain;
}

// What the battle rig takes from the rest of the main scene.
struct BattleSceneParts {
    engine::GameObject* uiRoot = nullptr;
    EnergyContainer* energy = nullptr;
    ProgressQuestController* progressQuests = nullptr;
    Area* areaData = nullptr;
    AreaPreyActivityController* preyActivity = nullptr;
    UIOverlayDisplayer* overlays = nullptr;
    // The hunt's quick-time handler, on whose layer the battle's own handler is made.
    QTE::QTEHandlerMain* quickTime = nullptr;
};

// The main scene's battle: the arena with its six spawn points and its turn engine, the battle camera,
// the battle screen (the picker, start, escape, bought win, energy cost, feed dialog, the ability bar
// and its target arrows) and the widget templates, wired to the Battle state built on `stateObject`.
BattleState* BuildBattle(engine::GameObject* stateObject, const BattleSceneParts& parts);

}  // namespace Kestrune
