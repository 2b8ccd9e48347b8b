#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class MainSceneEventController;
class MainSceneUIManager;
class TutorialEventHolder;

// The tutorials' templates: the walking lesson's marker.
void RegisterTutorialTemplates();

// The main scene's tutorial: the holder with the event "tutorialmainscene", the shared speech panel
// and pointing arrow under the UI root, and the hidden skip button.
TutorialEventHolder* BuildMainTutorial(engine::GameObject* uiRoot, engine::Camera* mainCamera);
// The main tutorial's hand-off to the game stage. Made before the game states, so that its begin step
// decides the stage before the storyboard's entry; wired once the tutorial and its skip button exist.
MainSceneEventController* CreateMainTutorialHandOff();
void WireMainTutorialHandOff(MainSceneEventController* controller, TutorialEventHolder* holder,
                             engine::GameObject* uiRoot, MainSceneUIManager* mainUI);

}  // namespace Kestrune
