#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Keeps an element out of show walks while `disableButton` is set (it stays as it is, normally
// hidden); hide walks still fold it.
class ButtonChecks : public engine::Component {
public:
    bool disableButton = false;
};

}  // namespace Kestrune
