#pragma once

namespace Kestrune {

// Opens the game's page in the store that installed it (the menu's rate button). The rating services
// implement it and register it; without one, Open() logs once that there is no link.
class IRateLink {
public:
    virtual ~IRateLink() = default;
    virtual void OpenRateLink() = 0;

    static void Open();
};

}  // namespace Kestrune
