#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Service.h"
#include "ui/framework/UIViewLookup.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/IFollowTextDisplayer.h"
#include "ui/ports/IHabitatUI.h"
#include "ui/ports/IMainViewNavigator.h"
#include "ui/ports/IScreenshotShare.h"
#include "ui/ports/IScreenshotTaker.h"
#include "ui/ports/IUIOverlayDisplayer.h"
#include "ui/ports/InterfaceRef.h"
#include "ui/widgets/UIButtonAction.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class PopupWindow;
class UIParent;
class UIView;

// Decides what the player sees in the main scene: exactly one current screen, switched with
// ChangeView, and one stack of popups above it. While a popup shows, world navigation is off and the
// world overlays and name labels are hidden. Also runs the screenshot mode and asks for the store's
// review prompt from the third start of the main scene on.
class MainSceneUIManager : public engine::Component {
public:
    using Parents = std::vector<engine::Ref<UIParent>>;

    static constexpr std::string_view START_COUNT_KEY = "start_count";
    static constexpr double SCREENSHOT_ACTIVATE_DELAY = 2.0;
    // A share that never answers must not leave the please-wait panel up for good.
    static constexpr double SCREENSHOT_SHARE_TIMEOUT = 30.0;

    // Editor data.
    UIViewLookup views;
    engine::Ref<engine::GameObject> pleaseWaitLabelParent;
    engine::Ref<engine::GameObject> logoParent;
    engine::Ref<engine::GameObject> horseFollowCameraRig;

    engine::Event<MainSceneUIManager> OnViewChanged;
    // The popup, or none in screenshot mode.
    engine::Event<MainSceneUIManager, PopupWindow*> PopupWindowShown;
    engine::Event<MainSceneUIManager, PopupWindow*> PopupWindowHidden;

    std::optional<ViewNames> CurrentViewName() const { return currentViewName; }
    std::optional<ViewNames> PreviousViewName() const { return previousViewName; }
    UIView* CurrentView() const;
    UIView* PreviousView() const;
    UIView* GetView(ViewNames viewName) const;
    bool IsShowingView(ViewNames view) const;
    PopupWindow* CurrentPopup() const { return currentPopup.Get(); }
    PopupWindow* GetCurrentPopup() const { return currentPopup.Get(); }
    PopupWindow* PreviousPopup() const { return previousPopup.Get(); }
    std::size_t PopupStackSize() const { return popupStack.size(); }

    void ChangeView(ViewNames newViewName, bool force = false);
    void ShowPreviousView();
    void HideCurrentView(bool instantly);

    void ShowPopupWindow(PopupWindow* popupWindow, const Parents& parentsToShow);
    void HidePopupWindow(PopupWindow* popUpWindow, const Parents& parentsBeingShown);
    void ClearPopup(PopupWindow* popUpWindow);

    void DisableNavigation();
    void EnableNavigation();
    void ShowUIOverlayAndText(bool show);
    void DisableViewNavigationAndOverlayUI();
    void EnableViewNavigationAndOverlayUI();
    void ToggleMobileTouchCamera(bool enabled);
    void ResetUI();

    void ButtonClick(UIButtonAction action, std::string_view parameter = {});

    void TakeScreenshot();
    void HaltScreenshot();
    void ActivateScreenshot();
    void OnScreenshotTaken(const std::string& screenshot);
    void ToggleScreenshotLogo(bool show);
    void OnScreenshotShareComplete();
    void OnScreenshotShareFailed();
    // Where a screenshot share stands: the screen cleared for the picture, then the wait for the share.
    enum class ScreenshotPhase { None = 0, Clearing = 1, Sharing = 2 };
    ScreenshotPhase CurrentScreenshotPhase() const;

    IFollowTextDisplayer* FollowTextDisplayer() const { return followTextDisplayer.Get(); }
    IUIOverlayDisplayer* UIOverlayDisplayer() const { return uiOverlayDisplayer.Get(); }
    IMainViewNavigator* MainViewNavigator() const { return mainViewNavigator.Get(); }

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    engine::Routine RequestReview();
    engine::Routine ActivateScreenshotAfter(double seconds);
    engine::Routine ShareTimeout(double seconds);
    void EndScreenshotShare();
    void ClosePopupsForScreenshot();
    void SetFreeLookEnabled(bool enabled);
    PopupWindow* TopPopup();

    std::optional<ViewNames> currentViewName;
    std::optional<ViewNames> previousViewName;
    std::vector<engine::Ref<PopupWindow>> popupStack;
    engine::Ref<PopupWindow> currentPopup;
    engine::Ref<PopupWindow> previousPopup;

    InterfaceRef<IFollowTextDisplayer> followTextDisplayer;
    InterfaceRef<IUIOverlayDisplayer> uiOverlayDisplayer;
    InterfaceRef<IMainViewNavigator> mainViewNavigator;
    engine::Ref<engine::GameObject> mainCamera;
    InterfaceRef<IHabitatUI> habitatUI;
    InterfaceRef<IScreenshotTaker> screenshotTaker;
    InterfaceRef<IScreenshotShare> facebookController;

    std::vector<engine::Connection> screenshotConnections_;
    engine::RoutineHandle shareTimeout_;
    bool awaitingShare_ = false;
    bool clearedForScreenshot_ = false;
};

}  // namespace Kestrune
