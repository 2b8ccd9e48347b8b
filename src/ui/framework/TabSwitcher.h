#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Kestrune {

// A row of tab buttons over tab contents; a button switches to its tab.
class TabSwitcher : public engine::Component {
public:
    struct TabInfo {
        engine::Ref<engine::ui::Button> tabButton;
        engine::Ref<engine::GameObject> tabContent;
    };

    std::vector<TabInfo> tabs;
    // None takes the child named "Buttons".
    engine::Ref<engine::GameObject> buttonParent;

    engine::Event<TabSwitcher, int> TabSwitched;

    void OnCreate() override;
    void OnEnable() override;
    virtual void ShowChildren();
    virtual void HideChildren();
    virtual void ChangeTab(int tabNum);
    virtual void ShowTabContent(int tabNum);
    virtual void HideTabContent(int tabNum);

    void Initialize();
    void GoToTab(int tabNum);
    void TryChangeTab(int tabNum);
    void Show();
    int CurrentTabIndex() const { return currentTabIndex; }
    // Chooses the tab the next show opens, without switching.
    void ChangeTabIndex(int newIndex);

protected:
    engine::GameObject* TabContent(int tabNum) const;

    engine::RoutineHandle parentButtonDisplayRoutine;
    bool initialized = false;
    int currentTabIndex = 0;
};

}  // namespace Kestrune
