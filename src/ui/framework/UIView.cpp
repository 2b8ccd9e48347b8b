/*
 * Switches everything that belongs to a screen: its panel groups, its camera and two lists of
 * scene objects. The public entry points, plain or from a popup, all end in Show or Hide, which
 * undo each other. What two screens share is passed to Hide as ignore lists, so it is left
 * untouched during a change. The shown and hide events are raised last, when the screen's state is
 * already in place for the listeners.
 */
#include "ui/framework/UIView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

namespace {
template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& ref) { return ref.Get() == item; });
}
}  // namespace

void UIView::OnCreate() {
    showing_ = false;
}

void UIView::ShowView() {
    Show();
}

void UIView::HideView(UIView* newView) {
    // The new screen's own lists serve as the ignore lists. An object that both screens hide, for
    // instance, stays off instead of being turned on by this Hide and off again by the next Show.
    if (newView)
        Hide(newView->uiParents, newView->sceneObjectsToHide, newView->sceneObjectsToShow);
    else
        Hide();
}

void UIView::ShowViewFromPopup(const std::vector<UIParent*>& parentsShownWithPopup) {
    for (UIParent* group : parentsShownWithPopup) {
        // Groups that this screen also uses stay up; ShowUIParents then skips them because they
        // are already showing, so they do not move out and in again.
        if (!group || !group->Showing() || Contains(uiParents, group)) continue;
        group->HideChildren();
        group->SetShowing(false);
    }
    // Set before Show, so that OnViewShown listeners can already read it.
    shownFromPopup = true;
    Show();
}

void UIView::HideViewFromPopup(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                               const Objects& objectsToShowToIgnore) {
    Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

void UIView::ShowCamera(bool show) {
    if (viewCamera) viewCamera->SetEnabled(show);
}

void UIView::ShowUIParents() {
    for (auto& group : uiParents) {
        // A group blocked through canShow stays folded even though its screen shows; releasing it
        // later does not show it by itself.
        if (!group || !group->CanShow() || group->Showing()) continue;
        group->ShowChildren();
        group->SetShowing(true);
    }
}

void UIView::Show() {
    ShowUIParents();
    showing_ = true;
    ShowCamera(true);
    ShowSceneObjects(sceneObjectsToHide, false, {});
    ShowSceneObjects(sceneObjectsToShow, true, {});
    OnViewShown.Raise();
}

void UIView::HideParents(const Parents& parentsToIgnore) {
    for (auto& group : uiParents) {
        // An ignored group keeps its showing flag, which tells the next screen not to move it in
        // again.
        if (!group || Contains(parentsToIgnore, group.Get()) || !group->Showing()) continue;
        group->HideChildren();
        group->SetShowing(false);
    }
}

void UIView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                  const Objects& objectsToShowToIgnore) {
    HideParents(parentsToIgnore);
    showing_ = false;
    ShowCamera(false);
    // The reverse of Show: objects it turned off come back on and those it turned on go off,
    // except the ignored ones. Their earlier active state is not remembered.
    ShowSceneObjects(sceneObjectsToHide, true, objectsToHideToIgnore);
    ShowSceneObjects(sceneObjectsToShow, false, objectsToShowToIgnore);
    OnViewHide.Raise();
}

void UIView::ShowSceneObjects(const Objects& objects, bool show, const Objects& objectsToIgnore) {
    for (auto& object : objects)
        if (object && !Contains(objectsToIgnore, object.Get())) object->SetActive(show);
}

}  // namespace Kestrune
