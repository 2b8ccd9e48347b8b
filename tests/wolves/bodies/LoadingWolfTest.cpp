/*
 * Boots the application and checks its wolves in the scenes themselves. The first test reaches the
 * loading scene and reads the displayed wolf's components, animator and status line. The second
 * goes on to the normal game, spawns a local wolf and makes it current through the oversight
 * model, which is how the scene's animation monitor learns whom to follow.
 */
#include <gtest/gtest.h>

#include "abilities/LevelUpRewardsGenerator.h"
#include "app/BootFixture.h"
#include "app/OversightModel.h"
#include "app/Trans.h"
#include "core/effects/ParticleManager.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "wolves/bodies/AnimalAnimStateMonitor.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfBodyStatus.h"
#include "wolves/bodies/WolfModelDataHolder.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace {

using namespace Kestrune;

class LoadingWolfTest : public test::BootFixture {
protected:
    ~LoadingWolfTest() override { LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }
};

TEST_F(LoadingWolfTest, TheLoadingSceneShowsAJumpingDisplayWolfOfSomeKindAtLevelThirty) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() == "Trans"; }));
    RunFrames(1);
    engine::GameObject* spawnPoint = engine.Find("SpawnPoint");
    ASSERT_TRUE(spawnPoint);
    ASSERT_EQ(spawnPoint->transform.ChildCount(), 1);
    auto* body = spawnPoint->transform.Child(0)->Owner().GetComponent<WolfBody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(CharacterDataContainer::Contains(body->CharData()->charID));
    EXPECT_EQ(body->CharData()->level, 30);
    // Level 30 is far above the last cub level, so a cub body here would mean that the level had
    // not reached the choice of template.
    EXPECT_NE(body->CharData()->wolfPrefab, WolfPrefab::WolfCub);
    EXPECT_TRUE(body->Owner().GetComponent<DisplayHorseAnimator>());
    EXPECT_TRUE(body->BodyAnimator()->GetBool("SpawnJump"));
    // Waiting for the state itself matters for the status line below, which names what the
    // animator plays, not what was requested.
    ASSERT_TRUE(RunUntil([&] { return body->BodyAnimator()->IsInState("SpawnJump"); }, 1));
    const auto lines = WolfBodyStatusLines(engine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("| level 30 | "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("| plays SpawnJump"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].rfind(
                  "wolf " + CharacterDataContainer::GetCharacterData(body->CharData()->charID).Name(), 0),
              0u)
        << lines[0];
}

}  // namespace

namespace {

using namespace Kestrune;

class MainSceneBodiesTest : public test::BootFixture {
protected:
    ~MainSceneBodiesTest() override { LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }
};

TEST_F(MainSceneBodiesTest, TheMonitorFollowsTheWolfTheHubMakesCurrent) {
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    auto* monitor = engine.FindObjectOfType<AnimalAnimStateMonitor>();
    // The scene must supply these three itself, since the test creates none of them; the null
    // checks come before they are used below.
    ASSERT_TRUE(monitor && engine::Service<WolfSpawner>::Find() && OversightModel::Instance());
    std::vector<bool> lying;
    // Subscribed before the wolf exists, so a report made while it is spawned or made current
    // would also be recorded and fail the comparison.
    auto connection = monitor->AnimalLyingStateChanged.Subscribe([&](bool v) { lying.push_back(v); });
    WolfBody* body = engine::Service<WolfSpawner>::Find()->SpawnLocalWolf(
        engine::Service<WolfModelDataHolder>::Find()->CreateCharModelData(
            CharModelDataKey(0, Personality::Beta, 8)),
        nullptr, engine::Vector3(0), engine::math::Identity());
    ASSERT_TRUE(body);
    // Must come before LieDown, as the monitor is not yet following this wolf and would miss the
    // change.
    OversightModel::Instance()->SetCurrentWolfTransform(&body->Owner());
    body->Owner().GetComponent<HorseStationaryAnimator>()->LieDown();
    // No frame runs in between, so both the change of wolf and the posture must reach the monitor
    // within the calls themselves.
    EXPECT_EQ(lying, std::vector<bool>{true});
    EXPECT_TRUE(monitor->isLyingDown());
    EXPECT_TRUE(engine::Service<ParticleManager>::Find());
}

}  // namespace
