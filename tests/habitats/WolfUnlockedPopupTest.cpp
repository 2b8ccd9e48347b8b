/*
 * Opens the unlock popup twice, closing it once with each button, and checks its text, its sound
 * and its delayed removal. Each pass builds a new popup, as the last one is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "habitats/WolfUnlockedPopup.h"
#include "ui/UITestScene.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {
namespace {

class WolfUnlockedPopupTest : public ::test::UITestScene {};

TEST_F(WolfUnlockedPopupTest, NamesTheKindAndEitherButtonClosesAndRemovesIt) {
    UseShippedTerms();
    AddManager();
    for (const char* press : {"Ok", "Close"}) {
        SCOPED_TRACE(press);
        engine::GameObject* root = AddWidget("WolfUnlocked");
        auto* popup = root->AddComponent<WolfUnlockedPopup>();
        popup->okButton = AddButton("Ok", "Ok", root);
        popup->closeButton = AddButton("Close", "X", root);
        popup->descLabel = AddLabel("Desc", "", root)->Owner().AddComponent<DynamicLocalizedUILabel>();
        RunFrames(1);
        popup->Initialise();
        popup->SetWolfName("Black Wolf");
        popup->Show();
        EXPECT_EQ(popup->descLabel->UiLabel()->Text(), "Black Wolf unlocked!");

        // The count runs on across both passes, so the click is measured as a difference.
        const int backSounds = sounds[std::string(UISounds::BACK_BUTTON)];
        // This reference turns false once the object is destroyed, which the raw root pointer
        // could not show.
        engine::Ref<engine::GameObject> object = root;
        (std::string(press) == "Ok" ? popup->okButton : popup->closeButton)->Click();
        EXPECT_FALSE(popup->Showing());
        EXPECT_EQ(sounds[std::string(UISounds::BACK_BUTTON)], backSounds + 1);
        // The popup hides at once, but its object goes between 1.9 and 2.1 seconds after the
        // click.
        RunFor(1.9);
        EXPECT_TRUE(object);
        RunFor(0.2);
        EXPECT_FALSE(object);
    }
}

}  // namespace
}  // namespace Kestrune
