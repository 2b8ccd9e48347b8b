#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "wolves/daily/DayReward.h"

namespace Kestrune {

// The login calendar: 30 claim days, seven of them with a fixed reward, and the saved count of days
// claimed and date of the last claim. Claim days count claims, not dates: a missed day only delays
// the next entry, and at most one calendar day is claimed per game-clock day.
class DailyRewardModel {
public:
    static constexpr std::string_view DAYS_CLAIMED_COUNT = "DaysClaimedCount";
    static constexpr std::string_view LAST_CLAIMED_DATE = "LastClaimedDate";

    // Days 4 and 15 name kinds the catalogue lacks; its lookup answers them with kind 0.
    // clang-format off
    static constexpr std::array<DayReward, 7> CALENDAR = {{
        {1,  DayRewardType::MEAT,  1},
        {2,  DayRewardType::GEM,   2},
        {4,  DayRewardType::HORSE, 108},
        {12, DayRewardType::GEM,   2},
        {15, DayRewardType::HORSE, 103},
        {25, DayRewardType::GEM,   5},
        {30, DayRewardType::HORSE, 104},
    }};
    // clang-format on

    // Loads the count; a negative saved count loads as 0 (logged).
    DailyRewardModel();

    int DaysClaimed() const { return daysClaimed_; }
    // A last claim today or later (a date in the future counts as today) on the game clock.
    bool ClaimedRewardToday() const { return GetClaimedRewardToday(); }
    bool GetClaimedRewardToday() const;

    // The next calendar day, once per game-clock day: its entry (if any) is granted, today is saved as
    // the last claim and the count goes up by one.
    void ClaimReward();
    static void GrantReward(const DayReward& reward);

    // The entries still ahead, from day DaysClaimed + 1 on, in calendar order.
    std::vector<DayReward> GetRewardsToDisplay() const;
    std::vector<DayReward> GetDayRewardsFrom(int day) const;
    void SetLastClaimedDate();
    void IncrementDaysClaimed();

private:
    int daysClaimed_ = 0;
    std::vector<DayReward> dayRewards_;
    std::map<int, DayReward> dayRewardsDictionary_;
};

}  // namespace Kestrune
