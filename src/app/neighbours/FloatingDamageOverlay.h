#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Kestrune {

// Stand-in for the battle's floating text over a body: keeps the last message shown.
class FloatingDamageOverlay : public engine::Component {
public:
    void SpawnMessage(std::string message, engine::Color colour) {
        lastMessage = std::move(message);
        lastColour = colour;
    }

    std::string lastMessage;
    engine::Color lastColour{};
};

}  // namespace Kestrune
