#pragma once

#include "engine/Component.h"

namespace engine::ui {

// The camera that draws a UI tree. While the tree's UI cameras are all switched off (SetEnabled)
// the tree takes no taps and shows nothing.
class UICamera : public Component {};

}  // namespace engine::ui
