#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

class MainSceneUIManager;
class PopupWindow;

// A panel group: a container whose children are shown and hidden together by the staggered walks.
// A group that belongs to no screen (`belongsToView` false) folds whenever a popup shows.
class UIParent : public engine::Component {
public:
    bool belongsToView = true;

    virtual void Toggle() {}
    void OnCreate() override;
    void OnBegin() override;
    virtual void ShowChildren();
    virtual void HideChildren();
    virtual void OnPopupWindowShown(PopupWindow* pop);

    void Show();
    void Hide();
    bool Showing() const { return showing; }
    void SetShowing(bool value) { showing = value; }
    bool CanShow() const { return canShow; }
    void SetCanShow(bool value) { canShow = value; }

protected:
    engine::RoutineHandle movingChildrenRoutine;
    engine::Ref<MainSceneUIManager> mainUI;
    bool showing = false;
    bool canShow = true;

private:
    engine::Connection popupShownConnection_;
};

}  // namespace Kestrune
