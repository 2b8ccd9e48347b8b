/*
 * Declares a component that keeps one selected tab and a shown flag, with calls to open, close and
 * switch the group that raise TabSwitched when a tab is chosen.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Kestrune {

// Tab contents with a row of switch buttons (button i selects tab i); -1 means no tab selected.
class TabUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> tabs;
    engine::Ref<engine::GameObject> tabSwitcherParent;
    // Matched to tabs by position; empty entries are skipped when the handlers are attached.
    std::vector<engine::Ref<engine::ui::Button>> tabSwitchButtons;

    engine::Event<TabUI, int> TabSwitched;

    void OnCreate() override;
    void OnBegin() override;
    // Only moves things; the showing flag is kept by Show and Hide.
    virtual void ShowChildren(bool canShowTabSwitchButtons);
    virtual void HideChildren();
    virtual void ShowTabChildren(int tabNum);
    virtual void HideTabChildren(int tabNum);

    void Show(bool canShowTabSwitchButtons);
    void Hide();
    void HideNoDelay();
    void ShowTab(int tabNum);
    void SwitchShownTab(int tabNum);
    void ChangeTabWhileHidden(int tabNum);

    int CurrentTabIndex() const { return currentTabIndex; }
    bool Showing() const { return showing; }

protected:
    engine::GameObject* Tab(int tabNum) const;

    // Index into tabs, or -1; OnCreate resets it to 0.
    int currentTabIndex = 0;
    bool showing = false;
};

}  // namespace Kestrune
