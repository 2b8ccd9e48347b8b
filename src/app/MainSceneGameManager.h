#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Service.h"

class StateMachine;

namespace Kestrune {

// The main scene's owner of the game state machine; starts it in StoryBoard before the first frame.
class MainSceneGameManager : public engine::Component {
public:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    engine::Ref<StateMachine> gameStateMachine;
    engine::Ref<engine::GameObject> storyboard;  // kept for the scene's wiring; not read

private:
};

}  // namespace Kestrune
