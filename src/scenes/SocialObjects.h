#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

// The main scene's social services as the editor lays them out: the feedback asker (and rate link)
// with its celebration and rating popup, the social network controller with its screenshot taker and
// the social rewards; the menu's promotion and social tabs, the links popup's buttons, the main
// screen's way into the promotion and the level-up panel's share button.
void BuildSocialServices(engine::GameObject* uiRoot);
// The rating popup's template and the celebration effect.
void RegisterSocialTemplates();

}  // namespace Kestrune
