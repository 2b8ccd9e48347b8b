#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

class MainSceneUIManager;
class UIParent;

// A window shown above the current screen through the manager's one popup stack. Another popup
// shown over it hides it (it keeps its stack entry and comes back when that one closes).
class PopupWindow : public engine::Component {
public:
    using Parents = std::vector<engine::Ref<UIParent>>;

    // The current screen's camera, set by the manager at every show.
    engine::Ref<engine::Component> popUpCamera;
    // Panel groups shown together with the popup (the currency bar above a shop popup).
    Parents uiParentsToShow;

    engine::Event<PopupWindow> OnPopUpShow;
    engine::Event<PopupWindow> OnPopUpHide;

    void OnCreate() override {}
    void OnBegin() override;
    virtual void Show();
    virtual void PlayPopUpOpenSound();
    virtual void Hide();
    virtual void ShowChildren();
    virtual void HideChildren();
    virtual void OnPopupWindowShown(PopupWindow* other);

    // Folds without bringing the screen back: the caller goes straight on to another screen or popup.
    void ClearPopup();
    // Folds and tells its listeners it closed, leaving the stack and the screen to the manager (a
    // screenshot closes every popup without bringing the screen back).
    void CloseBesideStack();
    void AddUIParentToShow(UIParent* group);
    void RemoveUIParentToShow(UIParent* group);
    bool Showing() const { return showing; }

protected:
    // Takes the manager and listens to other popups; a dialog does this before its begin step.
    void ConnectToManager();
    bool HasManager() const { return mainUI.IsSet(); }
    // For popups that show or fold beside the stack.
    void RaisePopUpShow() { OnPopUpShow.Raise(); }
    void RaisePopUpHide() { OnPopUpHide.Raise(); }

    engine::RoutineHandle movingChildrenRoutine;
    engine::Ref<MainSceneUIManager> mainUI;
    bool showing = false;

private:
    engine::Connection popupShownConnection_;
};

}  // namespace Kestrune
