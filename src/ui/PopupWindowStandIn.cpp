/*
 * Shows and hides a popup by switching its children while its own object is left alone. Hiding
 * records the children it turned off, and showing turns on just those and empties the record.
 */
#include "ui/PopupWindowStandIn.h"

#include "engine/GameObject.h"
#include "ui/MainUIStandIns.h"

namespace Kestrune {

void PopupWindowStandIn::AddUIParentToShow(engine::GameObject* group) {
    if (group) shownWith_.emplace_back(group);
}

void PopupWindowStandIn::Show() {
    std::vector<engine::GameObject*> groups;
    // Groups destroyed since they were added are dropped here.
    for (const auto& group : shownWith_)
        if (group) groups.push_back(group.Get());
    MainUIStandIns::Instance().ShowPopup(Owner(), groups);
    for (const auto& child : hiddenChildren_)
        if (child) child->SetActive(true);
    hiddenChildren_.clear();
    shown_ = true;
    PopupWindowShown.Raise();
}

void PopupWindowStandIn::HideChildren() {
    // The UI is told only if the popup was shown, but the hidden event below is raised either way.
    if (shown_) MainUIStandIns::Instance().HidePopup(Owner());
    HideChildrenQuietly();
    shown_ = false;
    PopupWindowHidden.Raise();
}

void PopupWindowStandIn::HideChildrenQuietly() {
    for (engine::Transform* child : Owner().transform.Children()) {
        engine::GameObject& object = child->Owner();
        // Children already off are not recorded, so a repeated hide adds no duplicates and Show
        // won't wake them.
        if (!object.ActiveSelf()) continue;
        object.SetActive(false);
        hiddenChildren_.emplace_back(&object);
    }
}

}  // namespace Kestrune
