#pragma once

namespace Kestrune {

// The habitat screen's part the manager forwards a click to.
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class IHabitatUI {
public:
    virtual ~IHabitatUI() = default;
    virtual void BuyHabitat() = 0;
};

}  // namespace Kestrune
