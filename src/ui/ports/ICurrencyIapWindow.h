#pragma once

namespace Kestrune {

// The currency shop window, which refuses to open again until allowed.
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class ICurrencyIapWindow {
public:
    virtual ~ICurrencyIapWindow() = default;
    virtual void AllowShowingCurrencyIAPs() = 0;
};

}  // namespace Kestrune
