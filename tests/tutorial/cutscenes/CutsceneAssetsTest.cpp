/*
 * Checks the reading of cutscene files from both ends: the shipped set must load with the slots
 * the story uses filled, and one small hand-written cutscene must read into the expected values.
 * The fault cases start from that same valid JSON and spoil a single field at a time, so a refusal
 * comes from the field under test. ReadCutscene answers null on a fault and leaves the reason in
 * the fixture's log, where the messages are looked up.
 */
#include <gtest/gtest.h>

#include "engine/AssetFields.h"
#include "support/EngineFixture.h"
#include "tutorial/cutscenes/CutsceneAssets.h"

namespace {

using Kestrune::CutsceneAssets;
using Json = nlohmann::json;

Json Valid() {
    return Json::parse(R"({
        "cutsceneName": "A cub grows", "dialogueTerm": "Post1", "cutsceneCharacters": [7, 5],
        "conversations": [{"lines": [{"character": 7}, {"character": 5}]}],
        "areasToUnlock": ["Tiger"],
        "timeline": {"name": "post1", "groups": [{"name": "Dialogue", "tracks": [
            {"name": "Talk", "kind": "dialogue", "clips": [{"start": 1, "length": 2, "autoSkipAtEnd": true}]}]}]}})");
}

class CutsceneAssetsTest : public test::EngineFixture {};

TEST_F(CutsceneAssetsTest, ShippedCutscenesAllReadWithTheSlotsTheStoryNeeds) {
    const CutsceneAssets* assets = CutsceneAssets::Main();
    ASSERT_NE(assets, nullptr);
    ASSERT_NE(assets->intro, nullptr);
    // The sizes are asserted, not merely expected, because the lines below index into both arrays.
    ASSERT_EQ(assets->postLevel.size(), 4u);
    ASSERT_EQ(assets->preLevel.size(), 5u);
    EXPECT_EQ(assets->postLevel[0], nullptr);
    for (int i = 1; i <= 3; ++i) EXPECT_NE(assets->postLevel[i], nullptr) << "post " << i;
    for (int i = 2; i <= 4; ++i) EXPECT_NE(assets->preLevel[i], nullptr) << "pre " << i;
}

TEST_F(CutsceneAssetsTest, ReadsACutsceneWithItsDialogueClipValues) {
    engine::AssetFields fields("post_1.json");
    auto cutscene = CutsceneAssets::ReadCutscene(Valid(), fields);
    ASSERT_NE(cutscene, nullptr);
    EXPECT_EQ(cutscene->cutsceneCharacters, (std::vector<int>{7, 5}));
    ASSERT_EQ(cutscene->CutsceneDialogue.size(), 1u);
    EXPECT_EQ(cutscene->CutsceneDialogue[0].Lines[1].Character, 5);
    EXPECT_EQ(cutscene->areasToUnlock.size(), 1u);
    // Valid() gives no duration, so the length follows from its only clip: start 1 + length 2 = 3.
    EXPECT_EQ(cutscene->cutsceneSequence->duration, 3);
}

TEST_F(CutsceneAssetsTest, AFaultNamesTheFileAndTheField) {
    struct Case {
        const char* pointer;
        Json value;
        const char* line;
    };
    // Pointer and message name the same field in two notations, both counting from 0:
    // /conversations/0/lines/1/character is reported as conversations[0].lines[1].character.
    const Case cases[] = {
        {"/conversations/0/lines/1/character", 20,
         "post_1.json: conversations[0].lines[1].character: cast id 20 has no speaker"},
        {"/conversations/0/lines/0/character", 99,
         "post_1.json: conversations[0].lines[0].character: cast id 99 has no speaker"},
        {"/cutsceneCharacters/1", 16, "post_1.json: cutsceneCharacters[1]: not a cast id"},
        {"/areasToUnlock/0", "Moon", "post_1.json: areasToUnlock[0]: 'Moon' is not an area"},
        {"/timeline/groups/0/tracks/0/clips/0/autoSkipAtEnd", "yes",
         "post_1.json: timeline.groups[0].tracks[0].clips[0].autoSkipAtEnd: not true or false"},
        {"/timeline/groups/0/tracks/0/kind", "speech",
         "post_1.json: timeline.groups[0].tracks[0].kind: unknown track kind 'speech'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A fresh copy and an emptied log for each case, so neither an earlier fault nor its
        // message can satisfy a later one.
        Json json = Valid();
        json[Json::json_pointer(c.pointer)] = c.value;
        log.Clear();
        engine::AssetFields fields("post_1.json");
        EXPECT_EQ(CutsceneAssets::ReadCutscene(json, fields), nullptr);
        EXPECT_TRUE(log.HasSubstring(c.line));
    }
}

}  // namespace
