#pragma once

#include "engine/Component.h"

namespace engine {

class AudioSource;

// Where the game is heard from. Nothing is heard here; sources use it only to tell how loud
// they would be.
class AudioListener : public Component {
public:
    // The first active and enabled listener, or none.
    static AudioListener* Active();
};

}  // namespace engine
