#pragma once

namespace Kestrune {

// The player's level as the wolf layer's screens read it from the main-scene hub, which implements
// this (the hub lives in a layer above).
class IPlayerLevelSource {
public:
    virtual ~IPlayerLevelSource() = default;
    virtual int PlayerLevel() const = 0;
};

}  // namespace Kestrune
