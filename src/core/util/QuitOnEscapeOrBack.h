#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Quits the game as soon as the back key goes down, on every platform.
class QuitOnEscapeOrBack : public engine::Component {
public:
    void OnFrame() override;
};

}  // namespace Kestrune
