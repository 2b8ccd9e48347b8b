/*
 * Covers the small components that connect buttons, world objects and stored settings to the
 * screens. The first test builds three screens, then taps buttons or triggers an object and reads
 * the manager's current view. The other two need no screens: one blocks and releases UIParent
 * groups through a toggler, the other checks what is hidden from players under 13.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "ui/UITestScene.h"
#include "ui/framework/GoToViewButton.h"
#include "ui/framework/ReturnToMainButton.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIParentToggler.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewChangeInteractable.h"
#include "ui/widgets/Under13ContentHider.h"

using namespace Kestrune;
using engine::GameObject;

namespace {

class ViewButtonsTest : public test::UITestScene {
protected:
    // Called by the test that needs screens, not by the constructor. It ends on the main screen,
    // so a tap on ToShop is a real change of view.
    void BuildScreens() {
        Build([&] {
            navigator = Create("MainCamera")->AddComponent<test::FakeNavigator>();
            manager = ::test::AddService<MainSceneUIManager>(Create("MainSceneUI"));
            for (ViewNames name : {ViewNames::Main, ViewNames::Shop, ViewNames::Breed}) {
                auto* view = Create(std::string(ViewNamesText(name)))->AddComponent<UIView>();
                // The manager finds a screen by its name in this map, so each name a button refers
                // to must be added here.
                manager->views.Add(name, view);
            }
            auto* toShop = AddButton("ToShop", "Shop")->Owner().AddComponent<GoToViewButton>();
            toShop->viewToShow = ViewNames::Shop;
            AddButton("Home", "Home")->Owner().AddComponent<ReturnToMainButton>();
            den = Create("Den")->AddComponent<ViewChangeInteractable>();
            den->viewToChangeTo = ViewNames::Breed;
        });
        RunFrames(1);
        manager->ChangeView(ViewNames::Main);
    }
    ViewChangeInteractable* den = nullptr;
};

TEST_F(ViewButtonsTest, ButtonsAndWorldTriggersSwitchToTheirScreens) {
    BuildScreens();
    ASSERT_TRUE(TapPath("ToShop"));
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Shop);
    ASSERT_TRUE(TapPath("Home"));
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);
    // The trigger is called directly, as no tap on a world object is simulated.
    den->OnInteraction();
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Breed);
    // A second tap binds nothing twice: one switch, one view change notice.
    int changes = 0;
    auto connection = manager->OnViewChanged.Subscribe([&] { ++changes; });
    ASSERT_TRUE(TapPath("Home"));
    // Home was tapped once before, so a handler bound again on each tap would raise two notices
    // here.
    EXPECT_EQ(changes, 1);
}

TEST_F(ViewButtonsTest, TheTogglerBlocksAndReleasesTheGroupsThatWereActiveAtItsCreation) {
    UIParent* active = nullptr;
    UIParent* inactive = nullptr;
    UIParentToggler* toggler = nullptr;
    Build([&] {
        active = AddWidget("Active")->AddComponent<UIParent>();
        GameObject* folded = AddWidget("Folded");
        inactive = folded->AddComponent<UIParent>();
        folded->SetActive(false);
        toggler = Create("Toggler")->AddComponent<UIParentToggler>();
    });
    // Made after the toggler, so it is not among the groups the toggler collected.
    UIParent* later = AddWidget("Later")->AddComponent<UIParent>();
    toggler->ToggleUIParentCanShow(false);
    EXPECT_FALSE(active->CanShow());
    // A group that was inactive when the toggler was created stays free, just like the one added
    // later.
    EXPECT_TRUE(inactive->CanShow());
    EXPECT_TRUE(later->CanShow());
    toggler->ToggleUIParentCanShow(true);
    EXPECT_TRUE(active->CanShow());
}

TEST_F(ViewButtonsTest, ContentForOlderPlayersIsHiddenFromPlayersUnder13) {
    struct Case {
        std::optional<bool> over13;  // none: never asked
        bool shown;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{false, false}, Case{true, true}}) {
        // Removes any stored answer, without which the first case would not really be "never
        // asked".
        platform::Prefs::ResetInMemory();
        if (c.over13) platform::ArrayPrefs::SetBool("PlayerOver13", *c.over13);
        GameObject* links = AddWidget("Links");
        Create("Hider")->AddComponent<Under13ContentHider>()->objectsToDeactivate.emplace_back(links);
        RunFrames(1);
        // The message prints 0 both for "never asked" and for a stored false, so a failure showing
        // 0 may be either case.
        EXPECT_EQ(links->ActiveSelf(), c.shown) << c.over13.value_or(false);
    }
}

}  // namespace
