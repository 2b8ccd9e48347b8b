#pragma once

#include <string>

#include "abilities/Personality.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// What the player's wolf in the room needs of the wolf body builder: which body template a wolf of a
// kind and level wears, and putting the looks of a kind, personality and level on a body.
class IWolfBodyLooks {
public:
    virtual ~IWolfBodyLooks() = default;
    virtual std::string BodyTemplateName(int kindId, Personality personality, int level) = 0;
    // False (logged) when the body cannot wear them.
    virtual bool ApplyLooks(engine::GameObject& body, int kindId, Personality personality, int level) = 0;
};

}  // namespace Kestrune
