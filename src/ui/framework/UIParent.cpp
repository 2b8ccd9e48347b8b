/*
 * Starts the framework's move-in and move-out walks over this object's children and tracks in
 * `showing` which state the group is in. Show and Hide do nothing when the group is already there,
 * whereas ShowChildren and HideChildren leave the flag alone, so a caller such as UIView must pair
 * them with SetShowing.
 */
#include "ui/framework/UIParent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void UIParent::OnCreate() {
    canShow = true;
    mainUI = engine::Engine::Get().FindObjectOfType<MainSceneUIManager>(true);
}

void UIParent::OnBegin() {
    if (belongsToView || !mainUI) return;
    popupShownConnection_ =
        mainUI->PopupWindowShown.Subscribe([this](PopupWindow* pop) { OnPopupWindowShown(pop); });
}

void UIParent::ShowChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    // The previous walk is stopped first, so that a quick hide and show do not leave two walks
    // moving the same children.
    movingChildrenRoutine.Stop();
    movingChildrenRoutine = framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
}

void UIParent::HideChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    movingChildrenRoutine.Stop();
    movingChildrenRoutine = framework->MoveOutChildren(&Owner());
}

void UIParent::OnPopupWindowShown(PopupWindow*) {
    if (belongsToView || !showing) return;
    HideChildren();
    showing = false;
}

// Does not consult canShow; UIView::ShowUIParents tests that before it shows a group.
void UIParent::Show() {
    if (showing) return;
    ShowChildren();
    showing = true;
}

void UIParent::Hide() {
    if (!showing) return;
    HideChildren();
    showing = false;
}

}  // namespace Kestrune
