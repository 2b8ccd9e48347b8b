#pragma once

namespace Kestrune {

// What the habitat camera calls on the habitat screen as it moves. The screen implements it.
class IHabitatScreen {
public:
    virtual ~IHabitatScreen() = default;

    // The Habitat view is the current screen.
    virtual bool HabitatViewShowing() const = 0;
    virtual void ShowBuyHabitatButton() = 0;
    virtual void HideBuyHabitatButton() = 0;
    virtual void HideTimeDelay() = 0;
    virtual void HideWolfSelectButtons() = 0;
    virtual void ShowWolfUI() = 0;
    virtual void HideWolfUI(bool keepWolfSelectButtons) = 0;
};

}  // namespace Kestrune
