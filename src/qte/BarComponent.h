#pragma once

#include "engine/Object.h"

namespace engine::ui {
class Sprite;
}

namespace Kestrune::QTE {

// One part of the bar: its sprite and where it stands along the bar (0 the left end, 1 the right;
// for the fill bar, how full it is).
struct BarComponent {
    engine::Ref<engine::ui::Sprite> sprite;
    float completion = 0;
};

}  // namespace Kestrune::QTE
