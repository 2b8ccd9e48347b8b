/*
 * Follows the saved start date and last level-up date through a first launch, a later launch and a
 * level-up, all in one test. The steps build on each other: the start date read first must survive
 * the reload, and so must the planted level-up date, until a level-up replaces it.
 */
#include <gtest/gtest.h>

#include "app/SceneNames.h"
#include "game/MainSceneFixture.h"
#include "platform/DateTime.h"
#include "services/config/SegmentationController.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterManager.h"

using Kestrune::SegmentationController;

namespace {

class SegmentationControllerTest : public test::MainSceneFixture {
protected:
    SegmentationControllerTest() { Kestrune::CharacterManager::Instance().ClearCachedCharacterData(); }
    ~SegmentationControllerTest() override {
        Kestrune::CharacterManager::Instance().ClearCachedCharacterData();
    }
};

TEST_F(SegmentationControllerTest,
       TheFirstLaunchDatesBothAtOnceLaterLaunchesKeepTheStartAndLevelUpsMoveTheOther) {
    ASSERT_TRUE(StartMainScene());
    const std::string started = Second().GetString(SegmentationController::STARTED_DATE_KEY);
    ASSERT_TRUE(platform::DateTime::Parse(started)) << started;
    EXPECT_EQ(Second().GetString(SegmentationController::LAST_LEVELLED_UP_KEY), started);

    // A later launch, a day on.
    Second().SetString(SegmentationController::LAST_LEVELLED_UP_KEY, "01/02/2020 10:00:00");
    // The clock counts microseconds: 24 * 3600 * 1000000 is 86,400,000,000, too large for 32 bits,
    // hence the LL. With the clock a day on, a start date written again would differ from the
    // first.
    clock.Advance(24LL * 3600 * 1000000);
    engine.LoadScene(Kestrune::SceneNames::MAIN_SCENE);
    ASSERT_TRUE(RunUntilNormal());
    EXPECT_EQ(Second().GetString(SegmentationController::STARTED_DATE_KEY), started);
    EXPECT_EQ(Second().GetString(SegmentationController::LAST_LEVELLED_UP_KEY), "01/02/2020 10:00:00");

    Kestrune::IOversightHub::Find(engine)->GetPlayerXpBank()->AnnouncePlayerLevel(2);
    // The planted date must be gone and its replacement must parse, so neither an untouched value
    // nor an unreadable one passes.
    EXPECT_NE(Second().GetString(SegmentationController::LAST_LEVELLED_UP_KEY), "01/02/2020 10:00:00");
    EXPECT_TRUE(platform::DateTime::Parse(Second().GetString(SegmentationController::LAST_LEVELLED_UP_KEY)));
}

}  // namespace
