/*
 * Walks a wolf into treasures and checks the payout, the count on screen and what becomes of the
 * treasure. The fixture builds the spawner from a small set of assets, gives it a hub that adds up
 * payments, and moves the wolf by setting its position. Frames must run between the moves for a
 * contact to be noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "scenes/TreasureScene.h"
#include "support/UIFixture.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/IOversightHub.h"
#include "world/Collectable.h"
#include "world/MainViewCollectableSpawner.h"
#include "world/TreasureAssets.h"

namespace {

using namespace Kestrune;

class GoldHub final : public engine::Component, public IOversightHub {
public:
    PlayerXpBank* GetPlayerXpBank() override { return nullptr; }
    XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    std::shared_ptr<CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    engine::Event<engine::Transform&>& CurrentWolfChanged() override { return changed_; }
    // Gold and gems go into one sum and the other amounts are ignored. Each treasure here is
    // expected to pay one in total, so paid doubles as the number of treasures found.
    void AddResourcesToBankFromWorld(int gold, int gems, int, int, const engine::Vector3&) override {
        paid += gold + gems;
    }
    int paid = 0;

private:
    engine::Event<engine::Transform&> changed_;
};

// The treasures as the main scene builds them, with two treasures per set on three points, found by a
// wolf that walks into them.
class TreasureSceneTest : public test::UIFixture {
protected:
    TreasureSceneTest() {
        platform::Prefs::ResetInMemory();
        // Stored before the build, so the spawner already finds the story complete when it is
        // created.
        platform::ArrayPrefs::SetBool(MainViewCollectableSpawner::STORY_COMPLETE_KEY, true);
        UseShippedTerms();
        TreasureAssets assets;
        assets.collectablesPerGroup = 2;
        assets.collectables = {{"TestGold", CollectableType::HORSESHOE}};
        assets.triggerSize = 1;
        // The points are 10 apart and the triggers have size 1, so a wolf standing on one point
        // touches one treasure. Its resting place at z = -50 is clear of them all.
        assets.spawnPoints = {{"A", {0, 0, 0}, 0}, {"B", {10, 0, 0}, 0}, {"C", {20, 0, 0}, 90}};
        Build([&] {
            ::test::AddServiceIfFree<UIFramework>(Create("UIFramework"))->uiRoot = uiRoot;
            hub = ::test::AddService<GoldHub, IOversightHub>(Create("Hub"));
            spawner = BuildTreasures(Create("World"), uiRoot, &assets);
            wolf = Create("Wolf");
            wolf->SetTag("Player");
            wolf->AddComponent<engine::BoxCollider>();
            wolf->transform.SetPosition({0, 0, -50});
        });
        // Set before the first frames run, so payments reach the counting hub from the start.
        spawner->oversightModel = hub;
        RunFrames(2);
    }

    // The argument is the running total and not the number found by this walk, so successive calls
    // pass 1, then 2. Each walk goes to entry 0, which works because a found treasure leaves the
    // active list.
    void WalkInto(int found) {
        wolf->transform.SetPosition({0, 0, -50});
        RunFrames(1);
        wolf->transform.SetPosition(spawner->activeCollectables[0]->OwnerTransform().Position());
        RunFrames(1);
        ASSERT_EQ(hub->paid, found);
        // Off again, before a treasure of a new set on the same point counts as found too.
        wolf->transform.SetPosition({0, 0, -50});
    }

    GoldHub* hub = nullptr;
    MainViewCollectableSpawner* spawner = nullptr;
    engine::GameObject* wolf = nullptr;
};

TEST_F(TreasureSceneTest, EachFindShowsTheCountForTwoSecondsAndACompletedSetSaysSo) {
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->activeCollectables.size(), 2u);
    EXPECT_EQ(Screen().find("treasures found"), std::string::npos) << Screen();
    WalkInto(1);
    RunFor(0.3);
    EXPECT_NE(Screen().find("1/2 treasures found"), std::string::npos) << Screen();
    // With the 0.3 s above, 2.3 s have passed since the find, just beyond the two seconds the
    // count stays up.
    RunFor(2);
    EXPECT_EQ(Screen().find("treasures found"), std::string::npos) << "gone 2 s after the find\n" << Screen();
    WalkInto(2);
    RunFor(0.3);
    EXPECT_NE(Screen().find("All treasures found!"), std::string::npos) << Screen();
    EXPECT_EQ(spawner->activeCollectables.size(), 2u) << "the next set is out";
}

TEST_F(TreasureSceneTest, AFoundTreasurePopsOutAndIsPutAway) {
    // Taken before the walk, because the find removes the treasure from the list. It stays
    // readable afterwards since the object is switched off and not destroyed.
    Collectable* treasure = spawner->activeCollectables[0].Get();
    WalkInto(1);
    EXPECT_TRUE(treasure->Found());
    EXPECT_TRUE(treasure->Owner().ActiveSelf()) << "still popping out";
    RunFor(1);
    EXPECT_FALSE(treasure->Owner().ActiveSelf());
}

}  // namespace
