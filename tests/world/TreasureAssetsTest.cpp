/*
 * Checks the treasure settings from both sides: the shipped data must load with the expected
 * counts and order, and a good JSON document with something spoiled must be refused. Every BadFile
 * row patches the same good document, so a refusal points at the patched field. The fixture
 * captures the log, which is searched for the file name followed by the row's message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/LogCapture.h"
#include "world/TreasureAssets.h"

namespace {

using Kestrune::TreasureAssets;

TEST(TreasureAssetsTest, TheShippedTreasuresLoad) {
    const TreasureAssets* assets = TreasureAssets::Main();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->collectablesPerGroup, 5);
    EXPECT_EQ(assets->spawnPoints.size(), 10u);
    // This is an ASSERT because the lines below index the list, and a shorter one would be read
    // past its end.
    ASSERT_EQ(assets->collectables.size(), 2u);
    EXPECT_EQ(assets->collectables[0].type, Kestrune::CollectableType::HORSESHOE);
    EXPECT_EQ(assets->collectables[1].type, Kestrune::CollectableType::GEM);
}

// The name becomes the suffix of the generated test, so it must be unique and hold no spaces or
// punctuation. The message is matched as a substring and may be just the start of the logged text,
// as in SetOfNone.
struct BadFile {
    const char* name;
    const char* change;  // JSON merged over a good file
    const char* message;
};

class BadTreasureFileTest : public ::testing::TestWithParam<BadFile> {
protected:
    test::LogCapture log;
};

TEST_P(BadTreasureFileTest, IsRefusedNamingTheField) {
    nlohmann::json file = nlohmann::json::parse(R"({
        "collectablesPerGroup": 2,
        "collectables": [{"template": "Gold", "type": "HORSESHOE"}],
        "spawnPoints": [{"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [1, 0, 2], "facing": 90}]
    })");
    // A merge patch removes a key set to null, adds a key the document lacks, such as triggerSize,
    // and replaces arrays whole. ShortPosition therefore leaves one spawn point, not two, and its
    // error is expected at index 0.
    file.merge_patch(nlohmann::json::parse(GetParam().change));
    EXPECT_FALSE(TreasureAssets::Parse(file, "treasures.json"));
    EXPECT_TRUE(log.HasSubstring(std::string("treasures.json: ") + GetParam().message)) << GetParam().message;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadTreasureFileTest,
    ::testing::Values(
        BadFile{"NoSetSize", R"({"collectablesPerGroup": null})",
                "collectablesPerGroup: missing or not a whole number from 1 to 1000"},
        BadFile{"SetOfNone", R"({"collectablesPerGroup": 0})",
                "collectablesPerGroup: missing or not a whole"},
        BadFile{"NoTemplates", R"({"collectables": []})", "collectables: must hold at least one entry"},
        BadFile{"UnknownKind", R"({"collectables": [{"template": "Gold", "type": "COIN"}]})",
                "collectables[0].type: must be HORSESHOE, GEM, MEAT or QUEST_ITEM, not \"COIN\""},
        BadFile{"NamelessTemplate", R"({"collectables": [{"type": "GEM"}]})",
                "collectables[0].template: missing or not a text"},
        BadFile{"NoPoints", R"({"spawnPoints": null})", "spawnPoints: missing or not a list"},
        BadFile{"ShortPosition", R"({"spawnPoints": [{"name": "A", "position": [0, 0]}]})",
                "spawnPoints[0].position: missing or not a list of 3 numbers"},
        BadFile{"TextFacing", R"({"spawnPoints": [{"name": "A", "position": [0, 0, 0], "facing": "north"}]})",
                "spawnPoints[0].facing: not a number"},
        BadFile{
            "PointNamedTwice",
            R"({"spawnPoints": [{"name": "A", "position": [0, 0, 0]}, {"name": "A", "position": [1, 0, 0]}]})",
            "spawnPoints[1].name: \"A\" is used twice"},
        BadFile{"FlatTrigger", R"({"triggerSize": 0})", "triggerSize: must be above 0"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
