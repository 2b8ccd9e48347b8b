#pragma once

#include <string>

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace engine {
class GameObject;
class TouchCamera;
}  // namespace engine

namespace Kestrune {

class ExplodingWaypoint;
class MainViewNavigator;
class PointingArrow;
class TutorialDialogue;

// Drops a marker at a point of the world, points the arrow at it and waits until the player's wolf
// comes within 5 units of it.
class MoveToPointsFrame : public TutorialEventFrame {
public:
    static constexpr float REACH_DISTANCE_SQUARED = 25;

    TutorialDialogueData dialogueData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<engine::GameObject> point1;
    // The template's name: an object that carries an ExplodingWaypoint and its effect.
    std::string MoveToPointEffectTut;
    engine::Ref<MainViewNavigator> mainViewNavigator;
    engine::Ref<engine::TouchCamera> touchCam;

    engine::Ref<ExplodingWaypoint> moveToPoint;

    void StartFrame() override;
    ExplodingWaypoint* CreateMoveToPoint(engine::GameObject* parent);
};

}  // namespace Kestrune
