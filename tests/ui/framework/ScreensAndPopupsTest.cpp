/*
 * Checks how screens, popups, panel groups and tabs give way to one another. The first fixture has
 * a manager with two views that share a group; its tests switch views or show popups and see which
 * groups stay up, fold or stay down. Right after a call they look at the direction of a fade, and
 * after a simulated second at whether the item is active. The second fixture covers TabSwitcher
 * and TabUI, including the sound and event of a tab change.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "ui/UITestScene.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"

using engine::GameObject;
using namespace Kestrune;

namespace {

// Two screens sharing a panel group, popups and a free-standing group, under one manager.
class ScreensAndPopupsTest : public test::UITestScene {
protected:
    ScreensAndPopupsTest() {
        AddManager();
        shared = Group("Shared");
        mainOnly = Group("MainOnly");
        habitatOnly = Group("HabitatOnly");
        freeStanding = Group("FreeStanding");
        freeStanding->belongsToView = false;
        mainView = View("MainView", {shared, mainOnly});
        habitatView = View("HabitatView", {shared, habitatOnly});
        manager->views.Add(ViewNames::Main, mainView);
        manager->views.Add(ViewNames::Habitat, habitatView);
        popupA = Popup("PopupA");
        popupB = Popup("PopupB");
        RunFrames(1);  // begin steps: popups and the free-standing group listen to the manager
        manager->ChangeView(ViewNames::Main);
        // No view lists this group, so changing to Main does not show it and the fixture has to.
        freeStanding->Show();
        RunFor(1.0);
    }

    // The item starts inactive, so finding it active later proves that the group was unfolded.
    UIParent* Group(const char* name) {
        GameObject* object = AddWidget(name);
        Item("Item", object)->SetActive(false);
        return object->AddComponent<UIParent>();
    }
    // The view only gets its list of groups here; the manager learns of it when the constructor
    // adds it to views under a name.
    UIView* View(const char* name, std::vector<UIParent*> groups) {
        auto* view = Create(name)->AddComponent<UIView>();
        for (auto* group : groups) view->uiParents.emplace_back(group);
        return view;
    }
    PopupWindow* Popup(const char* name) {
        GameObject* object = AddWidget(name);
        Item("Body", object)->SetActive(false);
        return object->AddComponent<PopupWindow>();
    }
    // Returns the first child, so the owner needs at least one, and the item must be added before
    // any other child.
    static GameObject* ItemOf(engine::Component* owner) {
        return &owner->Owner().transform.Children().front()->Owner();
    }
    // Whether the group's item started folding since the last call.
    static bool Folding(UIParent* group) {
        // A fade playing backwards is a fold in progress. It can be seen right after a call, when
        // the item's active state does not tell yet. The item must have a TweenAlpha.
        auto* fade = ItemOf(group)->GetComponent<engine::ui::TweenAlpha>();
        return fade->IsPlaying() && !fade->IsForward();
    }

    UIParent* shared = nullptr;
    UIParent* mainOnly = nullptr;
    UIParent* habitatOnly = nullptr;
    UIParent* freeStanding = nullptr;
    UIView* mainView = nullptr;
    UIView* habitatView = nullptr;
    PopupWindow* popupA = nullptr;
    PopupWindow* popupB = nullptr;
};

TEST_F(ScreensAndPopupsTest, SwitchingScreensKeepsTheSharedGroupUp) {
    ASSERT_TRUE(shared->Showing());
    manager->ChangeView(ViewNames::Habitat);
    // Checked before any time passes: a group that folded and opened again would also be up a
    // second later, so only this check would catch the flicker.
    EXPECT_FALSE(Folding(shared));
    EXPECT_TRUE(Folding(mainOnly));
    RunFor(1.0);
    EXPECT_TRUE(shared->Showing());
    EXPECT_TRUE(ItemOf(shared)->ActiveSelf());
    EXPECT_FALSE(mainOnly->Showing());
    EXPECT_FALSE(ItemOf(mainOnly)->ActiveSelf());
    EXPECT_TRUE(habitatOnly->Showing());
    EXPECT_TRUE(ItemOf(habitatOnly)->ActiveSelf());
    EXPECT_TRUE(habitatView->Showing());
    EXPECT_FALSE(mainView->Showing());
}

TEST_F(ScreensAndPopupsTest, PopupKeepsTheGroupsItShowsAndTheFreeStandingGroupStaysDown) {
    // The popup has to know the groups it keeps before Show, because the others start folding
    // within that call.
    popupA->AddUIParentToShow(shared);
    popupA->Show();
    EXPECT_FALSE(Folding(shared));
    EXPECT_TRUE(Folding(mainOnly));
    EXPECT_FALSE(freeStanding->Showing());
    RunFor(1.0);
    EXPECT_TRUE(ItemOf(popupA)->ActiveSelf());
    EXPECT_FALSE(ItemOf(freeStanding)->ActiveSelf());

    // Hiding brings back the groups of the current screen, so mainOnly returns although the popup
    // never listed it.
    popupA->Hide();
    RunFor(1.0);
    EXPECT_TRUE(shared->Showing());
    EXPECT_TRUE(mainOnly->Showing());
    EXPECT_TRUE(ItemOf(mainOnly)->ActiveSelf());
    EXPECT_FALSE(ItemOf(popupA)->ActiveSelf());
    // Nothing brings a free-standing group back by itself.
    EXPECT_FALSE(freeStanding->Showing());
    EXPECT_FALSE(ItemOf(freeStanding)->ActiveSelf());
}

TEST_F(ScreensAndPopupsTest, ASecondPopupHidesTheFirstButKeepsTheGroupsBothShow) {
    UIParent* bar = Group("CurrencyBar");
    UIParent* onlyA = Group("OnlyA");
    // These groups were made after the fixture's own frame, so they need another one for their
    // begin step.
    RunFrames(1);
    popupA->AddUIParentToShow(bar);
    popupA->AddUIParentToShow(onlyA);
    popupB->AddUIParentToShow(bar);
    popupA->Show();
    RunFor(1.0);
    popupB->Show();
    // No time has run since the second Show, so these checks see the handover itself: bar is on
    // both lists and must not fold, while onlyA goes down with popupA.
    EXPECT_FALSE(popupA->Showing());
    EXPECT_TRUE(bar->Showing());
    EXPECT_FALSE(onlyA->Showing());
    EXPECT_FALSE(Folding(bar));
}

TEST_F(ScreensAndPopupsTest, ScreenObjectsFollowTheScreenUnlessTheNextOneListsThemToo) {
    GameObject* world = Create("World");
    GameObject* marker = Create("Marker");
    mainView->sceneObjectsToHide = {world, marker};
    habitatView->sceneObjectsToHide = {marker};
    // Main is already the current view. Passing true makes the manager apply it again, so the
    // lists set above take effect.
    manager->ChangeView(ViewNames::Main, true);
    EXPECT_FALSE(world->ActiveSelf());
    EXPECT_FALSE(marker->ActiveSelf());

    manager->ChangeView(ViewNames::Habitat);
    // Only Main lists world, so it comes back; marker is on both lists and stays hidden through
    // the switch.
    EXPECT_TRUE(world->ActiveSelf());
    EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(ScreensAndPopupsTest, ScreenCameraFollowsTheScreenAndStaysOnBehindAPopup) {
    auto* camera = Create("MainCam")->AddComponent<engine::ui::UICamera>();
    mainView->viewCamera = camera;
    manager->ChangeView(ViewNames::Main, true);
    EXPECT_TRUE(camera->Enabled());
    popupA->Show();
    EXPECT_TRUE(camera->Enabled());
    // The popup works with the screen's own camera, so that camera has to stay enabled while the
    // popup is open.
    EXPECT_EQ(popupA->popUpCamera.Get(), camera);
    manager->ChangeView(ViewNames::Habitat);
    // Habitat has no camera set, and Main's is switched off along with its screen.
    EXPECT_FALSE(camera->Enabled());
}

class TabsTest : public test::UITestScene {
protected:
    // Three tabs, each a button over a content with one item.
    TabSwitcher* BuildSwitcher() {
        GameObject* object = AddWidget("Switcher");
        GameObject* buttons = AddWidget("Buttons", object);
        auto* switcher = object->AddComponent<TabSwitcher>();
        for (int i = 0; i < 3; ++i) {
            auto* button = AddButton("Tab" + std::to_string(i), "Tab " + std::to_string(i), buttons);
            GameObject* content = AddWidget("Content" + std::to_string(i), object);
            Item("Item", content);
            // The position in this list is the tab index, so index 1 stands for Tab1 and Content1
            // in the tests.
            switcher->tabs.push_back({button, content});
        }
        return switcher;
    }
};

TEST_F(TabsTest, SwitcherInitializesOnceAndOnlyARealTabChangeSpeaks) {
    TabSwitcher* switcher = nullptr;
    Build([&] { switcher = BuildSwitcher(); });
    EXPECT_EQ(sounds["forwardButton"], 1);  // its first GoToTab
    int switched = -1;
    int events = 0;
    // Subscribed after the build, so the switcher's first opening is not counted.
    auto c = switcher->TabSwitched.Subscribe([&](int tab) {
        switched = tab;
        ++events;
    });
    RunFor(1.0);

    // Tab 0 is already open, so asking for it again causes neither a sound nor an event.
    switcher->TryChangeTab(0);
    EXPECT_EQ(sounds["forwardButton"], 1);
    EXPECT_EQ(events, 0);

    ASSERT_TRUE(TapPath("Switcher/Buttons/Tab1"));
    EXPECT_EQ(sounds["forwardButton"], 2);
    EXPECT_EQ(switched, 1);
    RunFor(1.0);
    EXPECT_FALSE(Find("Switcher/Content0/Item")->ActiveSelf());
    EXPECT_TRUE(Find("Switcher/Content1/Item")->ActiveSelf());

    // ChangeTabIndex raises no event, so the count stays at 1. GoToTab then raises one even though
    // index 2 was already chosen.
    switcher->ChangeTabIndex(2);
    EXPECT_EQ(events, 1);
    switcher->GoToTab(2);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(switched, 2);
}

TEST_F(TabsTest, ChangeTabIndexChoosesWhatTheNextShowOpensWithoutAnEvent) {
    TabSwitcher* switcher = nullptr;
    Build([&] { switcher = BuildSwitcher(); });
    RunFor(1.0);
    int events = 0;
    auto c = switcher->TabSwitched.Subscribe([&](int) { ++events; });
    // The index changes while the switcher is inactive; activating it shows it again, and that
    // show opens tab 2.
    switcher->Owner().SetActive(false);
    switcher->ChangeTabIndex(2);
    switcher->Owner().SetActive(true);  // shows again
    RunFor(1.0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(switcher->CurrentTabIndex(), 2);
    EXPECT_TRUE(Find("Switcher/Content2/Item")->ActiveSelf());
}

TEST_F(TabsTest, TabUIShowTabMinusOneShowsOnlyTheSwitchButtons) {
    GameObject* object = AddWidget("Menu");
    GameObject* switches = AddWidget("Switches", object);
    auto* tabs = object->AddComponent<TabUI>();
    tabs->tabSwitcherParent = switches;
    for (int i = 0; i < 2; ++i) {
        // Buttons and tabs are kept in two parallel lists, so both must grow in step: the button
        // at index 0 opens the tab at index 0.
        tabs->tabSwitchButtons.emplace_back(AddButton("Switch" + std::to_string(i), "S", switches));
        GameObject* tab = AddWidget("Tab" + std::to_string(i), object);
        Item("Item", tab);
        tabs->tabs.emplace_back(tab);
    }
    RunFrames(1);  // begin step: everything folded away
    EXPECT_FALSE(Find("Menu/Switches/Switch0")->ActiveSelf());

    // An index of -1 selects no tab: the buttons appear while the contents stay folded.
    tabs->ShowTab(-1);
    RunFor(1.0);
    EXPECT_TRUE(Find("Menu/Switches/Switch0")->ActiveSelf());
    EXPECT_FALSE(Find("Menu/Tab0/Item")->ActiveSelf());

    tabs->Hide();
    RunFor(1.0);
    EXPECT_FALSE(Find("Menu/Switches/Switch0")->ActiveSelf());

    tabs->ShowTab(1);
    // Waits for the content of tab 1 to be active, for a second at most, so that the tap below
    // really switches away from an open tab.
    ASSERT_TRUE(RunUntil([&] { return Find("Menu/Tab1/Item")->ActiveSelf(); }, 1.0));
    ASSERT_TRUE(TapPath("Menu/Switches/Switch0"));
    RunFor(1.0);
    // The tap must change the index as well as the contents, folding tab 1 as tab 0 opens.
    EXPECT_EQ(tabs->CurrentTabIndex(), 0);
    EXPECT_TRUE(Find("Menu/Tab0/Item")->ActiveSelf());
    EXPECT_FALSE(Find("Menu/Tab1/Item")->ActiveSelf());
}

}  // namespace
