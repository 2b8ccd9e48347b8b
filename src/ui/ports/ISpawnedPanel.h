#pragma once

namespace Kestrune {

// A panel spawned from a template for one use (the dialog, the rate-us panel): the hide walk over
// it destroys it shortly after it has folded.
class ISpawnedPanel {
public:
    virtual ~ISpawnedPanel() = default;
};

}  // namespace Kestrune
