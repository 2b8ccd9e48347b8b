/*
 * Checks how a dialogue clip and its conversation share the timeline: who waits for whom when the
 * clip ends first, when the reader is faster, when the clip cuts the talk short and when the
 * cutscene is skipped. PlayTalk puts a talking cutscene into post-level slot 1 and requests it.
 * The timeline starts 0.75 s after the request (0.5 s fade, 0.25 s delay), so the waits are
 * written as that sum plus the timeline time wanted. The last test looks at the lines as prepared
 * for display.
 */
#include <gtest/gtest.h>

#include "engine/AssetFields.h"
#include "tutorial/cutscenes/CutsceneTestSupport.h"
#include "tutorial/dialogue/Character.h"

namespace {

using Kestrune::Cutscene;
using Kestrune::Dialogue::Conversation;
using Kestrune::Dialogue::DialogueLine;

// A 4 s cutscene whose dialogue track holds one clip from 0.5 s to 1.5 s for a conversation of two
// lines by Midnight (cast id 1).
std::shared_ptr<Cutscene> TalkingCutscene(const nlohmann::json& clipFields) {
    nlohmann::json clip = clipFields;
    // Written over the caller's fields, so the clip keeps its place and only extras such as
    // autoSkipAtEnd vary. It ends at 0.5 + 1.0 = 1.5 s, leaving 2.5 s of timeline in which to see
    // whether time runs on.
    clip["start"] = 0.5;
    clip["length"] = 1.0;
    const nlohmann::json json = {
        {"name", "talk"},
        {"duration", 4},
        {"groups",
         {{{"name", "Dialogue"},
           {"tracks", {{{"name", "Talk"}, {"kind", "dialogue"}, {"clips", {clip}}}}}}}}};
    engine::AssetFields fields("talk.json");
    auto asset = engine::TimelineAsset::Read(json, fields);
    EXPECT_TRUE(asset.has_value());
    auto cutscene = std::make_shared<Cutscene>();
    cutscene->cutsceneName = "talk";
    cutscene->DialogueTerm = "Talk";
    cutscene->cutsceneSequence = std::make_shared<engine::TimelineAsset>(*asset);
    // Speaker and text stay blank in the asset; the controller fills them in for playing from the
    // cast id and DialogueTerm.
    cutscene->CutsceneDialogue = {
        Conversation{false, {DialogueLine{nullptr, 1, "", 0}, DialogueLine{nullptr, 1, "", 0}}}};
    return cutscene;
}

class CutsceneTracksTest : public test::CutsceneFixture {
protected:
    void PlayTalk(const nlohmann::json& clipFields) {
        BuildPlayer(1);
        // Must follow BuildPlayer, which creates the controller and sets its slots.
        controller->postLevelCutscenes[1] = TalkingCutscene(clipFields);
        controller->InitialiseCutscene(1, false, false, false);
    }
    double TimelineTime() { return controller->Director()->Time(); }
    std::string Line(Kestrune::DialogueDisplayer* box) { return box->dialogueLabel->UiLabel()->Text(); }
};

TEST_F(CutsceneTracksTest, AConversationOpenAtItsClipsEndHoldsTheTimelineUntilItsLastLine) {
    PlayTalk({});
    Watch(0.5 + 0.25 + 1.6);  // fade, delay, past the clip's end
    EXPECT_TRUE(controller->CutscenePaused());
    const double held = TimelineTime();
    // Unheld, the timeline would stand near 1.6 by now; it stopped at the clip's end instead.
    EXPECT_NEAR(held, 1.5, 0.02);
    Watch(1);
    EXPECT_EQ(TimelineTime(), held);
    EXPECT_EQ(Line(controller->GetDialogueUI()->CurrentDisplay()), "StoryDialogue_Talk_1");
    Tap();
    Tap();
    EXPECT_EQ(Line(controller->GetDialogueUI()->CurrentDisplay()), "StoryDialogue_Talk_2");
    Tap();
    Watch(0.5);
    EXPECT_FALSE(controller->CutscenePaused());
    EXPECT_GT(TimelineTime(), held);
    Watch(4);
    EXPECT_EQ(endedCount, 1);
}

TEST_F(CutsceneTracksTest, WithAutoSkipAtEndTheConversationIsCutAndTheTimelineRunsOn) {
    PlayTalk({{"autoSkipAtEnd", true}});
    Watch(0.5 + 0.25 + 1.6);
    EXPECT_FALSE(controller->CutscenePaused());
    EXPECT_GT(TimelineTime(), 1.55);
    // The cut conversation counts as done, so the number moves from 0 to 1 and a later clip would
    // not repeat it.
    EXPECT_EQ(controller->CurrentConvoNum(), 1);
    Watch(4);
    EXPECT_EQ(endedCount, 1);
}

TEST_F(CutsceneTracksTest, AConversationReadBeforeItsClipEndsNeverStopsTheTimeline) {
    PlayTalk({});
    Watch(0.5 + 0.25 + 0.6);
    // Sent about 0.1 s into the clip, and one more than the three taps that finish this
    // conversation in the first test; the extra one must do no harm.
    for (int i = 0; i < 4; ++i) Tap();
    Watch(1.5);
    EXPECT_FALSE(controller->CutscenePaused());
    // 0.6 + 1.5 = 2.1 s plus the frames of the taps, well past the clip's end at 1.5.
    EXPECT_GT(TimelineTime(), 2.0);
}

TEST_F(CutsceneTracksTest, ASkipDuringAHeldConversationClosesItAndTheNextCutsceneTalksAgain) {
    PlayTalk({});
    Watch(0.5 + 0.25 + 1.6);
    ASSERT_TRUE(controller->CutscenePaused());
    controller->SkipCutscene();
    Watch(1.5);
    EXPECT_EQ(endedCount, 1);
    EXPECT_FALSE(controller->CutscenePaused());
    controller->InitialiseCutscene(1, false, false, false);
    Watch(0.5 + 0.25 + 0.6);
    // The first line again: the skip must not leave the conversation or line counters where the
    // held talk stood.
    EXPECT_EQ(Line(controller->GetDialogueUI()->CurrentDisplay()), "StoryDialogue_Talk_1");
}

TEST_F(CutsceneTracksTest, LineTermsCountAcrossConversationsAndSpeakersComeFromTheCast) {
    BuildPlayer(1);
    auto cutscene = test::TimedCutscene("terms", 1);
    cutscene->DialogueTerm = "Post1";
    cutscene->CutsceneDialogue = {
        Conversation{false, {DialogueLine{nullptr, 7, "", 0}, DialogueLine{nullptr, 5, "", 0}}},
        Conversation{true,
                     {DialogueLine{nullptr, 10, "", 0}, DialogueLine{nullptr, 1, "", 0},
                      DialogueLine{nullptr, 1, "", 0}}}};
    controller->postLevelCutscenes[1] = cutscene;
    controller->InitialiseCutscene(1, false, false, false);
    // Read with no frame run in between, so the lines have to be ready when InitialiseCutscene
    // returns.
    const auto& convos = controller->CurrentCutsceneDialogue();
    ASSERT_EQ(convos.size(), 2u);
    // The first conversation has two lines, so the second starts at term 3 and its third line is 2
    // + 3 = 5.
    EXPECT_EQ(convos[1].Lines[0].Text, "StoryDialogue_Post1_3");
    EXPECT_EQ(convos[1].Lines[2].Text, "StoryDialogue_Post1_5");
    EXPECT_EQ(convos[0].Lines[0].Speaker->Name, "Midnight");
    EXPECT_EQ(convos[0].Lines[0].Speaker->SpriteName, "char_midnight");
    EXPECT_EQ(convos[1].Lines[0].Speaker->Name, "Shrike");
    EXPECT_EQ(cutscene->CutsceneDialogue[0].Lines[0].Speaker, nullptr) << "the asset itself is left as read";
}

}  // namespace
