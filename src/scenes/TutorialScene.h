#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class TutorialEventHolder;

// The main scene's tutorial: the holder with the event "tutorialmainscene", the shared speech panel
// and pointing arrow under the UI root, and the hidden skip button.
// The tutorials' templates: the walking lesson's marker.
void RegisterTutorialTemplates();

TutorialEventHolder* BuildMainTutorial(engine::GameObject* uiRoot, engine::Camera* mainCamera);

}  // namespace Kestrune
