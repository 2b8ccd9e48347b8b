/*
 * Switches screens, stacks popups and runs the screenshot sequence for the main scene. OnCreate
 * gathers the collaborators that OnBegin then subscribes to, and each of them may be absent.
 * ChangeView moves the current and previous names together, while ShowPopupWindow and
 * HidePopupWindow push and pop the stack and switch navigation and overlays with it. A screenshot
 * goes from TakeScreenshot through OnScreenshotTaken to EndScreenshotShare, with two flags marking
 * the phase. That last step is reached by a completed share, a failed one or the timeout.
 */
#include "ui/framework/MainSceneUIManager.h"

#include <memory>

#include "core/util/SettingsController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "platform/ReviewPrompt.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UISounds.h"
#include "ui/framework/UIView.h"
#include "ui/ports/ICurrencyIapWindow.h"
#include "ui/ports/IHorseFreeLookCam.h"

namespace Kestrune {

namespace {

template <class I>
I* FindInScene() {
    return engine::Engine::Get().FindObjectOfType<I>(true);
}

// Skips empty and destroyed references, so the result holds no null pointers and may be shorter
// than the input.
std::vector<UIParent*> Raw(const MainSceneUIManager::Parents& parents) {
    std::vector<UIParent*> raw;
    for (auto& group : parents)
        if (group) raw.push_back(group.Get());
    return raw;
}

}  // namespace

// Registers first, then looks up the collaborators. This has to happen before OnBegin, which
// subscribes only to a screenshot taker and a share controller already found here.
void MainSceneUIManager::OnCreate() {
    engine::Service<MainSceneUIManager>::Register(this);
    followTextDisplayer = Owner().GetComponent<IFollowTextDisplayer>();
    uiOverlayDisplayer = Owner().GetComponent<IUIOverlayDisplayer>();
    mainViewNavigator = FindInScene<IMainViewNavigator>();
    if (mainViewNavigator) mainCamera = &mainViewNavigator.Component()->Owner();
    habitatUI = FindInScene<IHabitatUI>();
    screenshotTaker = FindInScene<IScreenshotTaker>();
    facebookController = FindInScene<IScreenshotShare>();
    popupStack.clear();
}

void MainSceneUIManager::OnDestroy() {
    engine::Service<MainSceneUIManager>::Unregister(this);
}

void MainSceneUIManager::OnBegin() {
    auto& plain = platform::Prefs::Plain();
    // Read before it is raised at the end of this method: the first start sees 0, the second 1 and
    // the third 2, which is the first value to pass the test for the review prompt.
    const int startCount = plain.GetInt(START_COUNT_KEY, 0);
    if (auto* taker = screenshotTaker.Get()) {
        // The connections are kept in a member because the callbacks capture `this`. One event
        // drives two handlers here: TakeScreenshot clears the screen, and HaltScreenshot passes
        // false to the taker until ActivateScreenshot passes true.
        screenshotConnections_.push_back(taker->TakingScreenshot().Subscribe([this] { TakeScreenshot(); }));
        screenshotConnections_.push_back(taker->TakingScreenshot().Subscribe([this] { HaltScreenshot(); }));
        screenshotConnections_.push_back(
            taker->ScreenshotTaken().Subscribe([this](const std::string& shot) { OnScreenshotTaken(shot); }));
    }
    if (auto* share = facebookController.Get()) {
        screenshotConnections_.push_back(
            share->ScreenshotShareComplete().Subscribe([this] { OnScreenshotShareComplete(); }));
        screenshotConnections_.push_back(
            share->ScreenshotShareFailed().Subscribe([this] { OnScreenshotShareFailed(); }));
    }
    if (startCount > 1) StartRoutine(RequestReview());
    plain.SetInt(START_COUNT_KEY, startCount + 1);
}

UIView* MainSceneUIManager::GetView(ViewNames viewName) const {
    return views.Find(viewName);
}

UIView* MainSceneUIManager::CurrentView() const {
    return currentViewName ? GetView(*currentViewName) : nullptr;
}

UIView* MainSceneUIManager::PreviousView() const {
    return previousViewName ? GetView(*previousViewName) : nullptr;
}

bool MainSceneUIManager::IsShowingView(ViewNames view) const {
    return currentViewName && *currentViewName == view;
}

// Moves to a registered screen; an unknown name returns before any state changes. From Main to
// Habitat, previous becomes Main and current Habitat, then Main hides and Habitat shows. Asking
// for the current screen again touches no view unless `force` is set, in which case the screen is
// hidden and shown again.
void MainSceneUIManager::ChangeView(ViewNames newViewName, bool force) {
    UIView* newView = GetView(newViewName);
    if (!newView) {
        engine::Log::Error("MainSceneUIManager: no screen registered under " +
                           std::string(ViewNamesText(newViewName)));
        return;
    }
    // Both names are updated before the views are called, so code that runs inside HideView or
    // ShowView already sees the new screen as current. On the first call there is no previous
    // name, which compares unequal to any screen and counts as a change.
    previousViewName = currentViewName;
    currentViewName = newViewName;
    const bool changed = force || previousViewName != currentViewName;
    if (changed) {
        if (previousViewName)
            if (UIView* previous = GetView(*previousViewName)) previous->HideView(newView);
        newView->shownFromPopup = false;
        newView->ShowView();
    }
    // Raised even when the requested screen was already current, so listeners must not take it as
    // proof of a switch.
    OnViewChanged.Raise();
}

void MainSceneUIManager::ShowPreviousView() {
    if (!previousViewName) {
        engine::Log::Warning("MainSceneUIManager: no previous screen to go back to");
        return;
    }
    // History is one step deep: ChangeView makes the screen being left the new previous one, so
    // repeated calls alternate between two screens.
    ChangeView(*previousViewName, false);
}

// Hides the screen without forgetting it: currentViewName stays set, so CurrentView and
// IsShowingView still report it. With `instantly` its panel groups are deactivated before the
// normal hide runs.
void MainSceneUIManager::HideCurrentView(bool instantly) {
    UIView* view = CurrentView();
    if (!view) return;
    if (instantly) UIFramework::DeactivateUIParents(Raw(view->uiParents));
    view->HideView(nullptr);
}

// Dead entries are removed only from the end, so one below a live popup stays, and counts in
// PopupStackSize, until it surfaces.
PopupWindow* MainSceneUIManager::TopPopup() {
    // A popup destroyed while covered leaves a dead entry; it cannot be shown again.
    while (!popupStack.empty() && !popupStack.back()) popupStack.pop_back();
    return popupStack.empty() ? nullptr : popupStack.back().Get();
}

void MainSceneUIManager::ShowPopupWindow(PopupWindow* popupWindow, const Parents& parentsToShow) {
    if (!popupWindow) return;
    if (currentPopup) previousPopup = currentPopup;
    currentPopup = popupWindow;
    // HidePopupWindow calls Show on a popup that is still in the stack. If that leads back here,
    // the popup is already on top and must not be pushed twice, or it would need two closes.
    if (TopPopup() != popupWindow) popupStack.emplace_back(popupWindow);
    if (UIView* view = CurrentView()) {
        view->HideViewFromPopup(parentsToShow, view->sceneObjectsToHide, view->sceneObjectsToShow);
        popupWindow->popUpCamera = view->viewCamera;
        // The world stays visible behind the popup.
        if (view->viewCamera) view->viewCamera->SetEnabled(true);
    }
    DisableNavigation();
    ShowUIOverlayAndText(false);
    PopupWindowShown.Raise(popupWindow);
}

// Closes the top popup and brings back what lies beneath. With A below B, hiding B pops it and
// shows A again; hiding A then empties the stack and returns navigation, overlays and the screen.
// A popup that is covered by another is ignored, without an event. An empty stack does not stop
// the call: it still restores the screen.
void MainSceneUIManager::HidePopupWindow(PopupWindow* popUpWindow, const Parents& parentsBeingShown) {
    PopupWindow* top = TopPopup();
    if (top && top != popUpWindow) return;
    if (top) popupStack.pop_back();
    if (PopupWindow* next = TopPopup()) {
        next->Show();
    } else {
        EnableNavigation();
        ShowUIOverlayAndText(true);
        if (UIView* view = CurrentView()) view->ShowViewFromPopup(Raw(parentsBeingShown));
        UISounds::PlayBackButton();
        currentPopup = nullptr;
    }
    PopupWindowHidden.Raise(popUpWindow);
    // Set last, so it replaces any value stored while the popup beneath was being shown again.
    previousPopup = popUpWindow;
}

// Takes the popup off the stack and does nothing else: no event, no popup shown from beneath, no
// navigation change. The null test matters, because with an empty stack a null argument would
// otherwise match and pop from an empty vector.
void MainSceneUIManager::ClearPopup(PopupWindow* popUpWindow) {
    if (PopupWindow* top = TopPopup(); top && top == popUpWindow) popupStack.pop_back();
}

void MainSceneUIManager::SetFreeLookEnabled(bool enabled) {
    if (!horseFollowCameraRig) return;
    // The interface is not itself a component type here, so the cast finds the component behind
    // it; anything that is not one is skipped.
    for (auto* freeLook : horseFollowCameraRig->GetComponentsInChildren<IHorseFreeLookCam>(true))
        if (auto* component = dynamic_cast<engine::Component*>(freeLook)) component->SetEnabled(enabled);
}

void MainSceneUIManager::DisableNavigation() {
    if (auto* navigator = mainViewNavigator.Get()) {
        navigator->ToggleTouchCam(false);
        mainViewNavigator.Component()->SetEnabled(false);
    }
    SetFreeLookEnabled(false);
}

// The navigator is enabled in any case, but its touch camera comes on only when the settings have
// standard navigation enabled.
void MainSceneUIManager::EnableNavigation() {
    if (auto* navigator = mainViewNavigator.Get()) {
        navigator->ToggleTouchCam(SettingsController::StandardNavigationEnabled());
        mainViewNavigator.Component()->SetEnabled(true);
    }
    SetFreeLookEnabled(true);
}

void MainSceneUIManager::ShowUIOverlayAndText(bool show) {
    if (auto* overlays = uiOverlayDisplayer.Get())
        show ? overlays->ShowUIOverlays() : overlays->HideUIOverlays();
    if (auto* texts = followTextDisplayer.Get()) show ? texts->ShowTextDisplays() : texts->HideTextDisplays();
}

void MainSceneUIManager::DisableViewNavigationAndOverlayUI() {
    DisableNavigation();
    ShowUIOverlayAndText(false);
}

void MainSceneUIManager::EnableViewNavigationAndOverlayUI() {
    EnableNavigation();
    ShowUIOverlayAndText(true);
}

// Changes the touch camera alone; the navigator component and the free-look cameras keep their
// state.
void MainSceneUIManager::ToggleMobileTouchCamera(bool enabled) {
    if (auto* navigator = mainViewNavigator.Get())
        navigator->ToggleTouchCam(enabled && SettingsController::StandardNavigationEnabled());
}

void MainSceneUIManager::ResetUI() {
    if (auto* shop = FindInScene<ICurrencyIapWindow>()) shop->AllowShowingCurrencyIAPs();
    if (auto* navigator = mainViewNavigator.Get()) {
        navigator->ToggleTouchCam(true);
        mainViewNavigator.Component()->SetEnabled(true);
    }
    SetFreeLookEnabled(true);
}

void MainSceneUIManager::ButtonClick(UIButtonAction action, std::string_view) {
    switch (action) {
        case UIButtonAction::BuyHabitat:
            if (auto* habitat = habitatUI.Get())
                habitat->BuyHabitat();
            else
                engine::Log::Warning("MainSceneUIManager: no habitat screen to buy a habitat from");
            return;
        // The dialog and delay buttons carry their own handlers; the manager has nothing to add.
        case UIButtonAction::CloseDialog:
        case UIButtonAction::SkipDelay:
        case UIButtonAction::ChooseMainRoom:
        case UIButtonAction::Claim:
        case UIButtonAction::None:
            return;
    }
}

// Clears the screen for a picture: the view hides, the popups close, the logo moves in, and after
// a 2 second delay ActivateScreenshot tells the taker to go on. The view is brought back later, by
// EndScreenshotShare.
void MainSceneUIManager::TakeScreenshot() {
    UIView* view = CurrentView();
    if (view) view->HideView(nullptr);
    ClosePopupsForScreenshot();
    clearedForScreenshot_ = true;
    // The popup-shown steps without a popup: nothing is pushed, free-standing groups fold.
    previousPopup = currentPopup;
    // Cleared before the event below, so its listeners find no current popup to match the null
    // they are given.
    currentPopup = nullptr;
    if (view) {
        view->HideViewFromPopup({}, view->sceneObjectsToHide, view->sceneObjectsToShow);
        if (view->viewCamera) view->viewCamera->SetEnabled(true);
    }
    DisableNavigation();
    ShowUIOverlayAndText(false);
    PopupWindowShown.Raise(nullptr);
    ToggleScreenshotLogo(true);
    StartRoutine(ActivateScreenshotAfter(SCREENSHOT_ACTIVATE_DELAY));
}

void MainSceneUIManager::ClosePopupsForScreenshot() {
    // The picture shows none of them. The stack empties first, so no fold brings the screen back
    // before the capture; the screen returns once the share is over.
    std::vector<engine::Ref<PopupWindow>> open;
    // Working on a local list also keeps the loop valid if closing a popup calls back into this
    // manager and changes popupStack. Popups close from the top down.
    open.swap(popupStack);
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (PopupWindow* popup = it->Get()) popup->CloseBesideStack();
}

// Both flags can be set when a new picture starts while an earlier share is still unanswered;
// Clearing then wins.
MainSceneUIManager::ScreenshotPhase MainSceneUIManager::CurrentScreenshotPhase() const {
    if (clearedForScreenshot_) return ScreenshotPhase::Clearing;
    return awaitingShare_ ? ScreenshotPhase::Sharing : ScreenshotPhase::None;
}

void MainSceneUIManager::HaltScreenshot() {
    if (auto* taker = screenshotTaker.Get()) taker->ToggleHaltScreenshot(false);
}

void MainSceneUIManager::ActivateScreenshot() {
    if (auto* taker = screenshotTaker.Get()) taker->ToggleHaltScreenshot(true);
}

engine::Routine MainSceneUIManager::ActivateScreenshotAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    ActivateScreenshot();
}

// Moves from clearing to sharing: the wait panel comes in, the logo goes out, and the flags change
// over. From here EndScreenshotShare will act.
void MainSceneUIManager::OnScreenshotTaken(const std::string&) {
    if (auto* framework = engine::Service<UIFramework>::Find(); framework && pleaseWaitLabelParent)
        framework->MoveInChildren(pleaseWaitLabelParent.Get(), UIFramework::standardMoveInDelay);
    ToggleScreenshotLogo(false);
    clearedForScreenshot_ = false;
    awaitingShare_ = true;
    // A timer left from an earlier picture must not cut this share's 30 seconds short.
    shareTimeout_.Stop();
    shareTimeout_ = StartRoutine(ShareTimeout(SCREENSHOT_SHARE_TIMEOUT));
}

engine::Routine MainSceneUIManager::ShareTimeout(double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    engine::Log::Warning("MainSceneUIManager: the screenshot share did not answer; closing the wait panel");
    EndScreenshotShare();
}

void MainSceneUIManager::ToggleScreenshotLogo(bool show) {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework || !logoParent) return;
    if (show)
        framework->MoveInChildren(logoParent.Get(), UIFramework::standardMoveInDelay);
    else
        framework->MoveOutChildren(logoParent.Get());
}

void MainSceneUIManager::OnScreenshotShareComplete() {
    EndScreenshotShare();
}

void MainSceneUIManager::OnScreenshotShareFailed() {
    engine::Log::Warning("MainSceneUIManager: the screenshot share failed");
    EndScreenshotShare();
}

void MainSceneUIManager::EndScreenshotShare() {
    // A late answer after the timeout finds nothing left to close.
    if (!awaitingShare_) return;
    // Reset before the view is shown, so a second answer arriving during the steps below returns
    // at the check above.
    awaitingShare_ = false;
    shareTimeout_.Stop();
    if (UIView* view = CurrentView()) view->ShowView();
    // The capture closed the popups: with none opened since, the world's overlays come back as they
    // do when the last popup closes.
    if (!TopPopup()) ShowUIOverlayAndText(true);
    if (auto* framework = engine::Service<UIFramework>::Find(); framework && pleaseWaitLabelParent)
        framework->MoveOutChildren(pleaseWaitLabelParent.Get());
}

engine::Routine MainSceneUIManager::RequestReview() {
    struct Progress {
        bool requestDone = false;
        std::optional<platform::ReviewInfo> info;
        bool launchDone = false;
    };
    // Shared with the callbacks, which may answer after this routine was stopped.
    auto progress = std::make_shared<Progress>();
    auto& prompt = platform::ReviewPrompt::Get();
    prompt.RequestReviewFlow([progress](std::optional<platform::ReviewInfo> info, const std::string& error) {
        if (!error.empty()) engine::Log::Info("Review prompt request failed: " + error);
        progress->info = std::move(info);
        progress->requestDone = true;
    });
    // The conditions run only while this routine (and so `progress`) lives. Named awaiters holding a
    // plain pointer: with g++ 12 a shared_ptr captured in a co_await temporary was released once too
    // often (a use after free under ASan).
    const Progress* state = progress.get();
    engine::WaitUntil requested([state] { return state->requestDone; });
    co_await requested;
    // No review info means the request gave nothing to launch, so the routine ends without a
    // prompt.
    if (!progress->info) co_return;
    prompt.LaunchReviewFlow(*progress->info, [progress](bool) { progress->launchDone = true; });
    engine::WaitUntil launched([state] { return state->launchDone; });
    co_await launched;
    progress->info.reset();
}

}  // namespace Kestrune
