/*
 * Drives a row of tab buttons and the contents behind them, with one current tab at a time.
 * Initialize does its work once, from whichever entry point comes first: it connects the buttons
 * and opens the current tab. A press goes through TryChangeTab to GoToTab, which folds the old
 * content away, moves the new one in and raises TabSwitched. UIFramework does the moving; without
 * that service the index still changes but nothing moves.
 */
#include "ui/framework/TabSwitcher.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void TabSwitcher::OnCreate() {
    if (!initialized) Initialize();
}

void TabSwitcher::OnEnable() {
    Show();
}

engine::GameObject* TabSwitcher::TabContent(int tabNum) const {
    if (tabNum < 0 || tabNum >= static_cast<int>(tabs.size())) {
        engine::Log::Error("TabSwitcher on " + Owner().Path() + ": no tab " + std::to_string(tabNum));
        return nullptr;
    }
    return tabs[static_cast<std::size_t>(tabNum)].tabContent.Get();
}

void TabSwitcher::ShowChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    // Stops the row's previous walk first, so that a move-out still under way doesn't compete with
    // this move-in.
    parentButtonDisplayRoutine.Stop();
    if (buttonParent)
        parentButtonDisplayRoutine =
            framework->MoveInChildren(buttonParent.Get(), UIFramework::standardMoveInDelay);
    if (auto* content = TabContent(currentTabIndex))
        framework->MoveInChildren(content, UIFramework::standardMoveInDelay);
}

void TabSwitcher::HideChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    parentButtonDisplayRoutine.Stop();
    if (buttonParent) parentButtonDisplayRoutine = framework->MoveOutChildren(buttonParent.Get());
    if (auto* content = TabContent(currentTabIndex)) framework->MoveOutChildren(content);
}

void TabSwitcher::ChangeTab(int tabNum) {
    UISounds::PlayForwardButton();
    ShowTabContent(tabNum);
}

void TabSwitcher::ShowTabContent(int tabNum) {
    currentTabIndex = tabNum;
    auto* framework = engine::Service<UIFramework>::Find();
    if (auto* content = TabContent(tabNum); content && framework)
        framework->MoveInChildren(content, UIFramework::standardMoveInDelay);
}

void TabSwitcher::HideTabContent(int tabNum) {
    auto* framework = engine::Service<UIFramework>::Find();
    if (auto* content = TabContent(tabNum); content && framework) framework->MoveOutChildren(content);
}

void TabSwitcher::Initialize() {
    if (initialized) return;
    // Set before the work below, because GoToTab calls Initialize while the flag is false and
    // would recurse.
    initialized = true;
    Owner().SetActive(true);
    if (!buttonParent) {
        for (engine::Transform* child : Owner().transform.Children())
            if (child->Owner().Name() == "Buttons") {
                buttonParent = &child->Owner();
                break;
            }
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].tabContent) UIFramework::DeactivateChildren(tabs[i].tabContent.Get());
        // A copy per iteration: the handler runs on a later press, when the loop's i is gone.
        const int index = static_cast<int>(i);
        if (tabs[i].tabButton)
            tabs[i].tabButton->onClick.Add({this, "TryChangeTab"}, [this, index] { TryChangeTab(index); });
    }
    // Takes the same route as a press, so listeners already attached to TabSwitched hear of the
    // first tab too.
    if (!tabs.empty()) GoToTab(currentTabIndex);
    parentButtonDisplayRoutine.Stop();
    if (auto* framework = engine::Service<UIFramework>::Find(); framework && buttonParent)
        parentButtonDisplayRoutine =
            framework->MoveInChildren(buttonParent.Get(), UIFramework::standardMoveInDelay);
}

void TabSwitcher::GoToTab(int tabNum) {
    if (!initialized) Initialize();
    // Checked before anything moves: with three tabs, GoToTab(3) logs, keeps the current tab on
    // screen and raises no event.
    if (tabNum < 0 || tabNum >= static_cast<int>(tabs.size())) {
        engine::Log::Error("TabSwitcher on " + Owner().Path() + ": no tab " + std::to_string(tabNum));
        return;
    }
    HideTabContent(currentTabIndex);
    ChangeTab(tabNum);
    currentTabIndex = tabNum;
    TabSwitched.Raise(tabNum);
}

void TabSwitcher::TryChangeTab(int tabNum) {
    if (!initialized) Initialize();
    // Pressing the tab that is already current does nothing, without even the sound or the event.
    if (tabNum != currentTabIndex) GoToTab(tabNum);
}

void TabSwitcher::Show() {
    if (!initialized) {
        Initialize();
        return;
    }
    Owner().SetActive(true);
    ShowChildren();
}

// The index isn't checked here; one outside tabs surfaces as a logged error when TabContent next
// looks it up.
void TabSwitcher::ChangeTabIndex(int newIndex) {
    currentTabIndex = newIndex;
}

}  // namespace Kestrune
