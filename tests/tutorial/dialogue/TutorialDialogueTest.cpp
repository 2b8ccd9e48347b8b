/*
 * Checks how a TutorialDialogue panel fills its two labels and places itself at an anchor. The
 * fixture supplies the terms, the labels and two anchors, and the tests call ShowMessage and
 * CloseMessage directly and read back text, position and Showing(). Text and position are checked
 * straight after ShowMessage, with no frame run in between, so both must be set within the call.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "ui/UITestScene.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace {

using namespace Kestrune;

class TutorialDialogueTest : public test::UITestScene {
protected:
    TutorialDialogueTest() {
        // Just these two keys have translations. A key that is missing here, such as "not a term",
        // is shown as it stands.
        UseTerms(R"({"Tut/Title": "Welcome", "Tut/Body": "Tap the den"})");
        Build([&] {
            engine::GameObject* object = Container("Speech", 0);
            title = AddLabel("Title", "", object);
            body = AddLabel("Body", "", object);
            panel = object->AddComponent<TutorialDialogue>();
            panel->titleLabel = title->Owner().AddComponent<DynamicLocalizedUILabel>();
            panel->dialogueLabel = body->Owner().AddComponent<DynamicLocalizedUILabel>();
            // Two anchors make 0 and 1 the valid indexes. They lie at z 0, and the panel is
            // expected at z 100, so its offset of (0, 0, 100) is added to the anchor's position.
            for (float x : {100.0f, 300.0f}) {
                engine::GameObject* anchor = Create("Anchor");
                anchor->transform.SetPosition({x, 50, 0});
                panel->dialogueAnchors.emplace_back(anchor);
            }
        });
        RunFrames(1);
    }

    TutorialDialogue* panel = nullptr;
    engine::ui::Label* title = nullptr;
    engine::ui::Label* body = nullptr;
};

TEST_F(TutorialDialogueTest, ASecondMessageChangesTextAndPlaceWithoutAHide) {
    panel->ShowMessage("Tut/Title", "Tut/Body", 0);
    EXPECT_EQ(title->Text(), "Welcome");
    EXPECT_EQ(body->Text(), "Tap the den");
    EXPECT_EQ(panel->OwnerTransform().Position(), engine::Vector3(100, 50, 100));
    EXPECT_TRUE(panel->Showing());
    RunFor(1);
    panel->ShowMessage("Tut/Title", "not a term", 1);
    EXPECT_EQ(body->Text(), "not a term");
    EXPECT_EQ(panel->OwnerTransform().Position(), engine::Vector3(300, 50, 100));
    EXPECT_TRUE(panel->Showing());
    // No hide walk started: the labels stay on screen.
    RunFor(1);
    EXPECT_TRUE(title->Owner().ActiveInHierarchy());
    panel->CloseMessage();
    EXPECT_FALSE(panel->Showing());
    // Closing a panel that is already closed must change nothing.
    panel->CloseMessage();
    EXPECT_FALSE(panel->Showing());
}

// Index 2 is one past the last anchor and -1 lies below the first. Without an anchor the offset is
// added to the panel's own position, so from (300, 50, 100) it goes to z 200 and then to z 300.
TEST_F(TutorialDialogueTest, AnAnchorOutOfRangeMovesThePanelByItsOffsetEachTime) {
    panel->ShowMessage("Tut/Title", "Tut/Body", 1);
    for (int index : {2, -1}) {
        const engine::Vector3 before = panel->OwnerTransform().Position();
        panel->ShowMessage("Tut/Title", "Tut/Body", index);
        EXPECT_EQ(panel->OwnerTransform().Position(), before + engine::Vector3(0, 0, 100)) << index;
    }
}

}  // namespace
