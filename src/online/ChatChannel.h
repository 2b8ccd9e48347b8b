#pragma once

#include "engine/Component.h"

namespace Kestrune {

// A player's chat channel in the room: a networked object each player makes on joining, whose calls
// every copy hands to the local Chat with the sender the room gives.
class ChatChannel : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace Kestrune
