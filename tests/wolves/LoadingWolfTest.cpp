/*
 * Boots the application up to its loading scene and checks the one wolf shown there, first through
 * its components and animator and then through the text status lines.
 */
#include <gtest/gtest.h>

#include "app/BootFixture.h"
#include "app/Trans.h"
#include "engine/animation/Animator.h"
#include "wolves/CharacterDataContainer.h"
#include "wolves/DisplayHorseAnimator.h"
#include "wolves/LevelUpRewardsGenerator.h"
#include "wolves/WolfBody.h"
#include "wolves/WolfBodyStatus.h"

namespace {

using namespace Kestrune;

class LoadingWolfTest : public test::BootFixture {
protected:
    ~LoadingWolfTest() override { LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }
};

TEST_F(LoadingWolfTest, TheLoadingSceneShowsAJumpingDisplayWolfOfSomeKindAtLevelThirty) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() == "Trans"; }));
    // The scene's name can change before its objects have had a frame, so one more frame runs
    // before the wolf is looked for.
    RunFrames(1);
    engine::GameObject* spawnPoint = engine.Find("SpawnPoint");
    ASSERT_TRUE(spawnPoint);
    ASSERT_EQ(spawnPoint->transform.ChildCount(), 1);
    auto* body = spawnPoint->transform.Child(0)->Owner().GetComponent<WolfBody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(CharacterDataContainer::Contains(body->CharData()->charID));
    EXPECT_EQ(body->CharData()->level, 30);
    EXPECT_NE(body->CharData()->wolfPrefab, WolfPrefab::WolfCub);
    EXPECT_TRUE(body->Owner().GetComponent<DisplayHorseAnimator>());
    // The bool is read first and the state afterwards, because the animator needs frames to move
    // from the request into the clip.
    EXPECT_TRUE(body->BodyAnimator()->GetBool("SpawnJump"));
    ASSERT_TRUE(RunUntil([&] { return body->BodyAnimator()->IsInState("SpawnJump"); }, 1));
    const auto lines = WolfBodyStatusLines(engine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("| level 30 | "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("| plays SpawnJump"), std::string::npos) << lines[0];
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // line begins with the wolf's name.
    EXPECT_EQ(lines[0].rfind(
                  "wolf " + CharacterDataContainer::GetCharacterData(body->CharData()->charID).Name(), 0),
              0u)
        << lines[0];
}

}  // namespace
