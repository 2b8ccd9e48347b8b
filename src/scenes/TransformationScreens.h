#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class PlainTransitionController;
class UIView;

// The two cinematic screens (cub to adult, new ability) and their cinematic templates. Each screen
// tells the running cinematic's step on one line.
UIView* BuildCharacterTransformationScreen(engine::GameObject* screens);
UIView* BuildNewSkillScreen(engine::GameObject* screens);
// A covering transition that fades with the cinematics' background; it waits switched off.
PlainTransitionController* BuildPlainTransition(engine::GameObject* parent);

}  // namespace Kestrune
