#pragma once

namespace Kestrune::Ads {

// What keeps the online room open while an ad covers the game: the room's connection guard, which the
// scene connects (engine::Service<IRoomKeepOpen>). Without one an ad simply shows, and the missing
// guard is logged once.
class IRoomKeepOpen {
public:
    virtual ~IRoomKeepOpen() = default;
    virtual void SetKeepOpen(bool open) = 0;
};

}  // namespace Kestrune::Ads
