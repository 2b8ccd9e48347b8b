/*
 * Collects the panel groups at creation and later sets canShow on those still alive; a group
 * already showing is not folded by this.
 */
#include "ui/framework/UIParentToggler.h"

#include "engine/Engine.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

void UIParentToggler::OnCreate() {
    uiParents.clear();
    for (UIParent* group : engine::Engine::Get().FindObjectsOfType<UIParent>()) uiParents.emplace_back(group);
}

void UIParentToggler::ToggleUIParentCanShow(bool toggle) {
    for (auto& group : uiParents)
        if (group) group->SetCanShow(toggle);
}

}  // namespace Kestrune
