#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

// The intro's widgets: the skip button (which every cutscene uses) in its group, the maker logo and
// the game logo. The cutscene player binds them to the intro's "UI" tracks.
class StoryBoardUIManager : public engine::Component {
public:
    static constexpr float SHOW_SKIP_DELAY = 0.25f;

    engine::Ref<engine::GameObject> skipGroupTransform;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::ui::Sprite> plindorLogo;
    engine::Ref<engine::ui::Sprite> gameLogo;

    // Shows the skip group's children after a short delay (for bindings made by content).
    void ShowSkipButton();
};

}  // namespace Kestrune
