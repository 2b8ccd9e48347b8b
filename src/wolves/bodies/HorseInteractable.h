#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/MainViewInteractable.h"
#include "ui/ports/IFollowTextDisplayer.h"
#include "ui/ports/InterfaceRef.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class MainSceneUIManager;

// Every wolf body: a tap on it in the main view opens the follow view on it, and at its start it asks
// for its name label. A quest wolf (a wild or cutscene wolf, owned by no player) takes no taps and
// shows only the name it was given, if any.
class HorseInteractable : public engine::Component, public MainViewInteractable {
public:
    engine::Ref<MainSceneUIManager> mainSceneUI;
    InterfaceRef<IFollowTextDisplayer> followTextDisplayer;  // on the scripts object, with the UI manager
    bool isQuestHorse = false;
    std::string horseName;  // a quest wolf's label term

    engine::Event<HorseInteractable, engine::GameObject&> StartedFollowingHorse;

    void SetAsQuestHorse(std::string name);
    void OnInteraction() override;
    void OnBegin() override;
};

}  // namespace Kestrune
