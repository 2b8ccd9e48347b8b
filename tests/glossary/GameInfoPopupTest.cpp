/*
 * Builds the glossary popup with its two tabs and the world's touch camera, then checks how
 * showing, hiding and switching act on each other. The popup drives the camera and the tab
 * switcher, and the switcher drives the catalogue's detail view. State that changes at once is
 * checked right after the call, while what is seen on screen is checked after RunFor has given the
 * fades time.
 */
#include <gtest/gtest.h>

#include "engine/camera/TouchCamera.h"
#include "engine/ui/TweenAlpha.h"
#include "glossary/GameInfoPopup.h"
#include "glossary/GameInfoTabSwitcher.h"
#include "habitats/CatalogueFixture.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {
namespace {

// The glossary as the main menu opens it: the popup, its two tabs (the catalogue and an ability
// tab with one item) and the world's touch camera.
class GameInfoPopupTest : public test::CatalogueFixture {
protected:
    GameInfoPopupTest() {
        AddManager();
        touch = Create("TouchCam")->AddComponent<engine::TouchCamera>();
        Build([this] {
            engine::GameObject* root = AddWidget("Glossary");
            engine::GameObject* tabs = Item("Tabs", root);
            engine::GameObject* buttons = AddWidget("Buttons", tabs);
            engine::ui::Button* wolvesTab = AddButton("WolvesTab", "Wolves", buttons);
            engine::ui::Button* abilitiesTab = AddButton("AbilitiesTab", "Abilities", buttons);
            BuildCatalogue(tabs);
            engine::GameObject* abilities = AddWidget("Abilities", tabs);
            abilityItem = Item("Ability", abilities);
            switcher = tabs->AddComponent<GameInfoTabSwitcher>();
            // Position in this list is the tab's index: the catalogue is first and the abilities
            // second, so the order has to agree with the switcher's ABILITY_TAB.
            switcher->tabs = {{wolvesTab, &tab->Owner()}, {abilitiesTab, abilities}};
            switcher->buttonParent = buttons;
            switcher->characterInfoTab = tab;
            switcher->characterInfoUI = detail;
            popup = root->AddComponent<GameInfoPopup>();
            popup->gameInfoTabSwitcher = switcher;
            popup->mobileTouchCam = touch;
        });
        // One frame passes before a test touches the newly built objects.
        RunFrames(1);
    }
    // An object counts as visible when it is active, has a widget and is more than half opaque, so
    // one that has faded out but is still active counts as hidden. Without a widget the answer is
    // false.
    bool Visible(engine::GameObject* object) {
        auto* widget = object->GetComponent<engine::ui::Widget>();
        return object->ActiveInHierarchy() && widget && widget->FinalAlpha() > 0.5f;
    }

    engine::TouchCamera* touch = nullptr;
    GameInfoTabSwitcher* switcher = nullptr;
    GameInfoPopup* popup = nullptr;
    engine::GameObject* abilityItem = nullptr;
};

TEST_F(GameInfoPopupTest, TheWorldDoesNotPanWhileTheGlossaryShows) {
    popup->Show();
    // No frame has run since Show, so the camera must be switched off by the call itself and not
    // at the end of the fade.
    EXPECT_FALSE(touch->Enabled());
    RunFor(1);
    EXPECT_TRUE(Visible(&detail->Owner()));
    popup->Hide();
    EXPECT_TRUE(touch->Enabled());
    RunFor(1);
    EXPECT_FALSE(Visible(&detail->Owner()));
}

TEST_F(GameInfoPopupTest, SwitchingToTheAbilitiesFoldsTheWolfDetailFirst) {
    popup->Show();
    RunFor(1);
    ASSERT_TRUE(Visible(&detail->Owner()));
    // The count is taken after the popup has opened, so only sounds of the tab change are
    // measured. Indexing creates a zero entry if the sound has not played yet.
    const int forwardSounds = sounds[std::string(UISounds::FORWARD_BUTTON)];
    switcher->TryChangeTab(GameInfoTabSwitcher::ABILITY_TAB);
    RunFor(1);
    EXPECT_FALSE(Visible(&detail->Owner()));
    EXPECT_TRUE(Visible(abilityItem));
    // One change of tab makes one sound, although it first folds the detail and then shows the
    // other tab.
    EXPECT_EQ(sounds[std::string(UISounds::FORWARD_BUTTON)], forwardSounds + 1);
}

TEST_F(GameInfoPopupTest, AnAbilityDemonstrationHidesTheGlossaryAndBringsItBackOnTheSameTab) {
    popup->Show();
    RunFor(0.5);
    switcher->TryChangeTab(GameInfoTabSwitcher::ABILITY_TAB);
    RunFor(1);

    // The test raises both ends of the demonstration itself, so no ability has to be played.
    switcher->RaisePerformAbilityDisplay();
    EXPECT_FALSE(popup->Showing());
    // The world can be panned during the demonstration, just as after a normal Hide.
    EXPECT_TRUE(touch->Enabled());
    RunFor(1);
    EXPECT_FALSE(Visible(abilityItem));

    switcher->RaiseAbilityDisplayFinished();
    EXPECT_TRUE(popup->Showing());
    RunFor(1);
    // Coming back must not fall back to the catalogue, so both the index and what is visible are
    // checked.
    EXPECT_EQ(switcher->CurrentTabIndex(), GameInfoTabSwitcher::ABILITY_TAB);
    EXPECT_TRUE(Visible(abilityItem));
    EXPECT_FALSE(Visible(&detail->Owner()));
}

}  // namespace
}  // namespace Kestrune
