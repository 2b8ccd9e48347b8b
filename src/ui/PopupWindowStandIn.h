#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The part of a popup the banks' popups need until the UI framework's popup base takes its place:
// show and hide through the main-scene UI, with panel groups shown beside the popup. The popup's own
// object stays active (its routines keep running); hiding switches off its children, showing switches
// back on those it switched off.
class PopupWindowStandIn : public engine::Component {
public:
    void AddUIParentToShow(engine::GameObject* group);
    void Show();
    void Hide() { HideChildren(); }
    bool IsShown() const { return shown_; }

    engine::Event<> PopupWindowShown;
    engine::Event<> PopupWindowHidden;

protected:
    // The hide step; overrides call the base at their end.
    virtual void HideChildren();
    // Switches the children off without a hide notice (a popup that starts hidden).
    void HideChildrenQuietly();

private:
    std::vector<engine::Ref<engine::GameObject>> hiddenChildren_;
    std::vector<engine::Ref<engine::GameObject>> shownWith_;
    bool shown_ = false;
};

}  // namespace Kestrune
