#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Marks the top of a UI tree (the object named and tagged "UI Root" in the game's scenes). Widget
// paths are relative to it, and only trees under a root take taps or show in RenderText.
class UIRoot : public Component {};

}  // namespace engine::ui
