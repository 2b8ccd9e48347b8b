#include "ui/PopupWindowStandIn.h"

#include "engine/GameObject.h"
#include "ui/MainUIStandIns.h"

namespace Kestrune {

void PopupWindowStandIn::AddUIParentToShow(engine::GameObject* group) {
    if (group) shownWith_.emplace_back(group);
}

void PopupWindowStandIn::Show() {
    std::vector<engine::GameObject*> groups;
    for (const auto& group : shownWith_)
        if (group) groups.push_back(group.Get());
    MainUIStandIns::Instance().ShowPopup(Owner(), groups);
    shown_ = true;
    PopupWindowShown.Raise();
}

void PopupWindowStandIn::HideChildren() {
    if (shown_) MainUIStandIns::Instance().HidePopup(Owner());
    shown_ = false;
    PopupWindowHidden.Raise();
}

}  // namespace Kestrune
