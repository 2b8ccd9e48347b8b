/*
 * Shows and hides a set of tab contents together with their row of switch buttons, tracking the
 * selection in currentTabIndex and whether the group is up in showing. OnBegin prepares it by
 * deactivating everything and connecting the buttons. Show, Hide and ShowTab then move the group
 * as a whole, SwitchShownTab exchanges tabs while it is up, and ChangeTabWhileHidden does so while
 * it isn't. TabSwitched is raised for tab choices, not for a plain Show or Hide.
 */
#include "ui/framework/TabUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void TabUI::OnCreate() {
    currentTabIndex = 0;
}

void TabUI::OnBegin() {
    UIFramework::DeactivateChildren(tabSwitcherParent.Get());
    for (auto& tab : tabs) UIFramework::DeactivateChildren(tab.Get());
    for (std::size_t i = 0; i < tabSwitchButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        if (tabSwitchButtons[i])
            tabSwitchButtons[i]->onClick.Add({this, "SwitchShownTab"},
                                             [this, index] { SwitchShownTab(index); });
    }
}

// -1 is out of range here as well and gets logged as an error, so code for which "no tab" is a
// normal state tests for it before calling.
engine::GameObject* TabUI::Tab(int tabNum) const {
    if (tabNum < 0 || tabNum >= static_cast<int>(tabs.size())) {
        engine::Log::Error("TabUI on " + Owner().Path() + ": no tab " + std::to_string(tabNum));
        return nullptr;
    }
    return tabs[static_cast<std::size_t>(tabNum)].Get();
}

void TabUI::ShowChildren(bool canShowTabSwitchButtons) {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    if (canShowTabSwitchButtons && tabSwitcherParent)
        framework->MoveInChildren(tabSwitcherParent.Get(), UIFramework::standardMoveInDelay);
    if (auto* tab = Tab(currentTabIndex)) framework->MoveInChildren(tab, UIFramework::standardMoveInDelay);
}

void TabUI::HideChildren() {
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    if (tabSwitcherParent) framework->MoveOutChildren(tabSwitcherParent.Get());
    if (currentTabIndex != -1)
        if (auto* tab = Tab(currentTabIndex)) framework->MoveOutChildren(tab);
}

void TabUI::ShowTabChildren(int tabNum) {
    currentTabIndex = tabNum;
    auto* framework = engine::Service<UIFramework>::Find();
    if (auto* tab = Tab(tabNum); tab && framework)
        framework->MoveInChildren(tab, UIFramework::standardMoveInDelay);
}

void TabUI::HideTabChildren(int tabNum) {
    auto* framework = engine::Service<UIFramework>::Find();
    if (auto* tab = Tab(tabNum); tab && framework) framework->MoveOutChildren(tab);
}

void TabUI::Show(bool canShowTabSwitchButtons) {
    if (showing) return;
    ShowChildren(canShowTabSwitchButtons);
    showing = true;
}

void TabUI::Hide() {
    if (!showing) return;
    HideChildren();
    showing = false;
}

// Has no showing guard, unlike Hide, so it also clears away contents when the flag is already
// false.
void TabUI::HideNoDelay() {
    if (auto* framework = engine::Service<UIFramework>::Find()) {
        if (tabSwitcherParent) framework->MoveOutChildrenNoDelay(tabSwitcherParent.Get());
        if (auto* tab = Tab(currentTabIndex)) framework->MoveOutChildrenNoDelay(tab);
    }
    showing = false;
}

void TabUI::ShowTab(int tabNum) {
    // An open group only needs its tab exchanged; the rest of this method opens a closed one,
    // buttons included, without the click sound.
    if (showing) {
        SwitchShownTab(tabNum);
        return;
    }
    if (auto* framework = engine::Service<UIFramework>::Find()) {
        if (tabSwitcherParent)
            framework->MoveInChildren(tabSwitcherParent.Get(), UIFramework::standardMoveInDelay);
        if (tabNum != -1)
            if (auto* tab = Tab(tabNum)) framework->MoveInChildren(tab, UIFramework::standardMoveInDelay);
    }
    currentTabIndex = tabNum;
    showing = true;
    TabSwitched.Raise(tabNum);
}

void TabUI::SwitchShownTab(int tabNum) {
    UISounds::PlayForwardButton();
    // Choosing the shown tab again moves nothing, yet the sound plays and TabSwitched is raised
    // for it.
    if (tabNum != currentTabIndex) {
        if (currentTabIndex != -1) HideTabChildren(currentTabIndex);
        currentTabIndex = tabNum;
        ShowTabChildren(tabNum);
    }
    TabSwitched.Raise(tabNum);
}

// Starts no walk: the old tab's children go inactive at once, and the new tab appears with the
// next Show.
void TabUI::ChangeTabWhileHidden(int tabNum) {
    UIFramework::DeactivateChildren(Tab(currentTabIndex));
    currentTabIndex = tabNum;
    TabSwitched.Raise(tabNum);
}

}  // namespace Kestrune
