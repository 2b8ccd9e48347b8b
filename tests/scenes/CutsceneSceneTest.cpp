/*
 * Plays a small cutscene in the main scene and checks which actor is made for each character
 * track. The test puts its own cutscene in the controller's post-level slot 1, starts it, and
 * examines the children of the spawn point while it runs. After a skip those children must be
 * gone, and a second round repeats the whole course on the same controller.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/MainSceneFixture.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "world/AnimalPrey.h"

namespace {

using namespace Kestrune;

// Three "Characters" child tracks, two of them cast: Midnight as a cub and the doomshroud wolf.
std::shared_ptr<Cutscene> CastCutscene() {
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->name = "cast";
    asset->duration = 3;
    engine::TimelineTrackGroup group{"Characters", {}};
    for (const char* name : {"Cub", "Doom", "Extra"})
        group.tracks.push_back({name, "activation", {engine::TimelineClip{"", 0, 3}}});
    asset->groups.push_back(group);
    auto cutscene = std::make_shared<Cutscene>();
    cutscene->cutsceneName = "cast";
    cutscene->cutsceneSequence = asset;
    // Entries match the tracks by position: 7 goes to "Cub", 36 to "Doom", and "Extra" has none,
    // which makes it the track past the cast. As checked below, 7 becomes a wolf with `charID` 0
    // at level 5, so these numbers are not plain character ids.
    cutscene->cutsceneCharacters = {7, 36};
    return cutscene;
}

class CutsceneSceneTest : public test::MainSceneFixture {};

TEST_F(CutsceneSceneTest, EachCharactersTrackGetsItsActorAndTracksPastTheCastACommonWolfAtLevel30) {
    ASSERT_TRUE(StartMainScene());
    auto* controller = engine.FindObjectOfType<CutsceneController>();
    ASSERT_NE(controller, nullptr);
    controller->postLevelCutscenes[1] = CastCutscene();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        controller->InitialiseCutscene(1, false, false, false);
        // Well inside the three seconds of the timeline, so the actors are still standing.
        RunFor(0.6);
        engine::GameObject* cast = controller->CutsceneCharacterSpawnPoint.Get();
        ASSERT_NE(cast, nullptr);
        ASSERT_EQ(cast->transform.Children().size(), 3u);
        // Looks the child up at each call, in track order; the size check above keeps the indices
        // 0 to 2 in range.
        auto actor = [&](int i) -> engine::GameObject& { return cast->transform.Children()[i]->Owner(); };
        EXPECT_EQ(actor(0).Name(), "Cub");
        EXPECT_EQ(actor(2).Name(), "Extra");
        WolfBody* cub = actor(0).GetComponent<WolfBody>();
        ASSERT_NE(cub, nullptr);
        ASSERT_TRUE(cub->CharData().has_value());
        EXPECT_EQ(cub->CharData()->charID, 0);
        EXPECT_EQ(cub->CharData()->level, 5);
        EXPECT_EQ(cub->CharData()->personality, Personality::Alpha);
        EXPECT_EQ(actor(0).Layer(), CutsceneController::CUTSCENE_LAYER);
        AnimalPrey* doom = actor(1).GetComponent<AnimalPrey>();
        ASSERT_NE(doom, nullptr);
        EXPECT_EQ(doom->animalType, AnimalType::DoomshroudWolf);
        EXPECT_FALSE(doom->isPrey) << "the fighting animal, not a catalogue wolf of the cast";
        WolfBody* extra = actor(2).GetComponent<WolfBody>();
        ASSERT_NE(extra, nullptr);
        ASSERT_TRUE(extra->CharData().has_value());
        EXPECT_EQ(extra->CharData()->level, 30);
        // Which common wolf is taken is left open, so the test asks for membership in the list and
        // not for one id.
        const auto commons = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Common);
        EXPECT_NE(std::find(commons.begin(), commons.end(), extra->CharData()->charID), commons.end());
        controller->SkipCutscene();
        RunFor(1.5);
        EXPECT_TRUE(cast->transform.Children().empty()) << "the cast goes with the cutscene";
    }
}

}  // namespace
