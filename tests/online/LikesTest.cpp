/*
 * Checks the daily limit of ten likes on both sides: LikesModel counts what the local player has
 * given, and LikesController counts what a sender has given to the selected wolf. A shared clock
 * standing at one minute to midnight decides which day it is, so moving it two minutes forward
 * starts a new day for either count.
 */
#include <gtest/gtest.h>

#include "RoomSupport.h"
#include "app/OversightModel.h"
#include "core/time/TimeProvider.h"
#include "engine/Service.h"
#include "online/LikesController.h"
#include "online/LikesModel.h"
#include "platform/PreferenceStores.h"
#include "scenes/SceneServices.h"
#include "scenes/WolfPrefabs.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace {

using Kestrune::LikesController;
using Kestrune::LikesModel;

class HeldClock final : public Kestrune::TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    platform::DateTime now = *platform::DateTime::FromCivil(2030, 1, 2, 23, 59, 0);
};

class LikesTest : public test::RoomFixture {
protected:
    LikesTest() { engine::Service<Kestrune::TimeProvider>::Register(clock); }
    // Puts the default clock back, so the held date does not carry over into other tests.
    ~LikesTest() override { Kestrune::TimeProvider::ResetToDefault(); }
    std::shared_ptr<HeldClock> clock = std::make_shared<HeldClock>();
};

TEST_F(LikesTest, TenADayByTheClocksDateAndAnEmptyOrBadDateIsANewDay) {
    LikesModel model;
    EXPECT_EQ(model.GetLikesRemainingToday(), 10);
    for (int i = 0; i < 9; ++i) model.LikeUsed();
    EXPECT_EQ(model.GetLikesRemainingToday(), 1);
    // The date is saved month first with its time set to zero, so 23:59 on 2 January 2030 gives
    // this text.
    EXPECT_EQ(platform::Prefs::Second().GetString(LikesModel::LAST_LIKED_DATE_KEY), "01/02/2030 00:00:00");
    model.LikeUsed();
    EXPECT_EQ(LikesModel().likesGivenToday, 10) << "the count is kept in the save";
    EXPECT_EQ(model.GetLikesRemainingToday(), 0);
    clock->now = clock->now.AddMinutes(2);  // 00:01 the next day
    EXPECT_EQ(model.GetLikesRemainingToday(), 10);

    // One like is spent first, leaving nine, so the ten after the unreadable date can only come
    // from a fresh day.
    model.LikeUsed();
    platform::Prefs::Second().SetString(LikesModel::LAST_LIKED_DATE_KEY, "yesterday");
    EXPECT_EQ(model.GetLikesRemainingToday(), 10);
    EXPECT_TRUE(log.HasSubstring("is no date"));
}

TEST_F(LikesTest, TheOwnerCountsAtMostADaysLikesFromOneSenderAndSavesEach) {
    Kestrune::OversightModel* hub = nullptr;
    LikesController* likes = nullptr;
    Build([&] {
        hub = Create("Oversight")->AddComponent<Kestrune::OversightModel>();
        Kestrune::BuildWolfServices();
        likes = Create("Likes")->AddComponent<LikesController>();
        Kestrune::RegisterMainSceneServices(engine);
    });
    RunFrames(1);
    hub->SelectedWolf = Kestrune::CharacterManager::Instance().AddNewCharacter(
        1, Kestrune::CharacterDataContainer::GetCharacterData(3), 0, "Ash", Kestrune::Personality::Hunter, 1);
    const int before = hub->SelectedWolf->likes();
    // The last value is the sender. Ten of the 12 calls from sender 2 count, and sender 3 has a
    // limit of its own, so the wolf gains 11.
    for (int i = 0; i < 12; ++i) likes->AddLikeToCurrentWolf({LikesController::ADD_LIKE_CALL, {}, 2});
    likes->AddLikeToCurrentWolf({LikesController::ADD_LIKE_CALL, {}, 3});
    EXPECT_EQ(hub->SelectedWolf->likes(), before + 11);
    EXPECT_TRUE(log.HasSubstring("sent more likes than a day allows"));
    clock->now = clock->now.AddMinutes(2);
    likes->AddLikeToCurrentWolf({LikesController::ADD_LIKE_CALL, {}, 2});
    EXPECT_EQ(hub->SelectedWolf->likes(), before + 12);
}

}  // namespace
