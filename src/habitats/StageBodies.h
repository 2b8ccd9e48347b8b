#pragma once

#include "abilities/Personality.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The display bodies the breeding and evolution stages stand on their places.
class StageBodies {
public:
    // A still body of the kind at the place, on the cutscene layer; none (logged) without a spawner.
    static engine::GameObject* Spawn(int kindID, Personality personality, int level,
                                     engine::GameObject* place);
    // Destroys everything standing at the place.
    static void ClearPlace(engine::GameObject* place);
};

}  // namespace Kestrune
