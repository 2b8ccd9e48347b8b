#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class MainSceneUIManager;
class TutorialEventHolder;

// The main scene's tutorial: the holder with the event "tutorialmainscene", the shared speech panel
// and pointing arrow under the UI root, and the hidden skip button.
TutorialEventHolder* BuildMainTutorial(engine::GameObject* uiRoot, engine::Camera* mainCamera);
// The main tutorial's hand-off to the game stage, with the skip button, on the holder's object.
void BuildMainTutorialHandOff(TutorialEventHolder* holder, engine::GameObject* uiRoot,
                              MainSceneUIManager* mainUI);

}  // namespace Kestrune
