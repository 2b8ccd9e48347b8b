/*
 * Implements the life of a popup: Show and Hide report to the manager and move the window's
 * children, with the showing flag keeping repeated calls from doing that work twice.
 * ConnectToManager has to run first, as it supplies the manager and the event through which other
 * popups make this one hide. ClearPopup and CloseBesideStack fold the window too, but take other
 * routes around the stack and the hide event.
 */
#include "ui/framework/PopupWindow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

namespace {
bool Contains(const PopupWindow::Parents& list, const UIParent* group) {
    return std::any_of(list.begin(), list.end(), [group](const auto& ref) { return ref.Get() == group; });
}
}  // namespace

void PopupWindow::ConnectToManager() {
    mainUI = engine::Service<MainSceneUIManager>::Find();
    if (!mainUI) return;
    popupShownConnection_ =
        mainUI->PopupWindowShown.Subscribe([this](PopupWindow* other) { OnPopupWindowShown(other); });
}

void PopupWindow::OnBegin() {
    ConnectToManager();
}

// The event is raised even when the popup is already up; only the work inside the branch is
// skipped. Hide follows the same rule.
void PopupWindow::Show() {
    if (!showing) {
        if (mainUI) mainUI->ShowPopupWindow(this, uiParentsToShow);
        ShowChildren();
        PlayPopUpOpenSound();
        showing = true;
    }
    OnPopUpShow.Raise();
}

void PopupWindow::PlayPopUpOpenSound() {
    UISounds::PlayDialogOpen();
}

void PopupWindow::Hide() {
    if (showing) {
        HideChildren();
        if (mainUI) mainUI->HidePopupWindow(this, uiParentsToShow);
        showing = false;
    }
    OnPopUpHide.Raise();
}

void PopupWindow::ShowChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    // Stops a slide still in progress, so moving in and moving out do not pull at the same
    // children.
    movingChildrenRoutine.Stop();
    movingChildrenRoutine = framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
    for (auto& group : uiParentsToShow)
        if (group && !group->Showing()) group->Show();
}

void PopupWindow::HideChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    movingChildrenRoutine.Stop();
    movingChildrenRoutine = framework->MoveOutChildren(&Owner());
}

void PopupWindow::OnPopupWindowShown(PopupWindow* other) {
    // Screenshot mode raises the event with no popup, after the manager closed the popups itself:
    // hiding here would bring the screen back before the capture.
    if (!other || other == this || !showing) return;
    Hide();
    // Groups the other popup also lists are left alone here. With gold and food listed here and
    // only gold there, just food is hidden.
    for (auto& group : uiParentsToShow)
        if (group && !Contains(other->uiParentsToShow, group.Get())) group->Hide();
}

// Does not raise OnPopUpHide, so listeners waiting for a close hear nothing from this path.
void PopupWindow::ClearPopup() {
    if (!showing) return;
    HideChildren();
    if (mainUI) mainUI->ClearPopup(this);
    showing = false;
}

void PopupWindow::CloseBesideStack() {
    if (!showing) return;
    HideChildren();
    showing = false;
    OnPopUpHide.Raise();
}

void PopupWindow::AddUIParentToShow(UIParent* group) {
    if (group) uiParentsToShow.emplace_back(group);
}

void PopupWindow::RemoveUIParentToShow(UIParent* group) {
    std::erase_if(uiParentsToShow, [group](const auto& ref) { return ref.Get() == group; });
}

}  // namespace Kestrune
