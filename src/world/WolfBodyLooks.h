#pragma once

#include "engine/Component.h"
#include "world/IWolfBodyLooks.h"

namespace Kestrune {

// The wolf body builder as the room side of a wolf body uses it: the looks holder's model data for a
// kind, personality and level, put on the body's WolfBody with its wings.
class WolfBodyLooks : public engine::Component, public IWolfBodyLooks {
public:
    std::string BodyTemplateName(int kindId, Personality personality, int level) override;
    bool ApplyLooks(engine::GameObject& body, int kindId, Personality personality, int level) override;
};

}  // namespace Kestrune
