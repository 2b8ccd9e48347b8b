/*
 * Keeps the login calendar's progress in the second preference store and grants its rewards. The
 * constructor loads the count and indexes the calendar by day number. ClaimReward then checks the
 * date, grants the entry for the next day if there is one, and saves the date and the new count.
 * The list of days ahead is derived from the same count.
 */
#include "wolves/daily/DailyRewardModel.h"

#include <limits>
#include <string>

#include "core/time/PreferencesUtility.h"
#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

namespace {
// Drops the time of day by removing the remainder of a whole day: 2.75 days' worth of ticks
// becomes 2 days.
platform::DateTime Midnight(const platform::DateTime& time) {
    return platform::DateTime::FromTicks(time.GetTicks() -
                                         time.GetTicks() % platform::DateTime::MICROS_PER_DAY);
}
}  // namespace

DailyRewardModel::DailyRewardModel() : dayRewards_(CALENDAR.begin(), CALENDAR.end()) {
    const int stored = platform::Prefs::Second().GetInt(DAYS_CLAIMED_COUNT, 0);
    if (stored < 0) {
        engine::Log::Error("Saved " + std::string(DAYS_CLAIMED_COUNT) + " " + std::to_string(stored) +
                           " is negative; loaded as 0");
    }
    daysClaimed_ = stored < 0 ? 0 : stored;
    // The map serves lookups by day, while the vector keeps calendar order for display. emplace
    // keeps the first entry if a day number is repeated.
    for (const DayReward& reward : dayRewards_) dayRewardsDictionary_.emplace(reward.DayNum, reward);
}

bool DailyRewardModel::GetClaimedRewardToday() const {
    // A text that is not a date is logged by the read and counts as no claim.
    const auto last = PreferencesUtility::GetDateTime(LAST_CLAIMED_DATE);
    if (!last) return false;
    // The saved date is a midnight, so a claim made at 23:00 blocks the rest of that day and no
    // longer blocks at 00:00.
    return *last >= Midnight(TimeProvider::Now());
}

void DailyRewardModel::ClaimReward() {
    if (GetClaimedRewardToday()) return;
    // Days without an entry still count: with 2 days claimed, day 3 finds nothing and grants
    // nothing, but the count moves to 3 and day 4 comes next.
    if (const auto entry = dayRewardsDictionary_.find(daysClaimed_ + 1); entry != dayRewardsDictionary_.end())
        GrantReward(entry->second);
    // Saved whether or not an entry was granted, so an empty day uses up today's claim too.
    SetLastClaimedDate();
    IncrementDaysClaimed();
}

void DailyRewardModel::GrantReward(const DayReward& reward) {
    switch (reward.Type) {
        case DayRewardType::MEAT:
            SupplyContainer::MeatSupply().AddSupply(reward.Value, true);
            break;
        case DayRewardType::GEM:
            SupplyContainer::GemSupply().AddSupply(reward.Value, true);
            break;
        case DayRewardType::HORSE:
            // For a horse the Value picks the character to unlock; for meat and gems it is the
            // amount added.
            CharacterDataContainer::GetCharacterData(reward.Value).SetUnlocked(true);
            break;
    }
}

std::vector<DayReward> DailyRewardModel::GetRewardsToDisplay() const {
    // With 4 days claimed the list starts from day 5, which leaves the entries for days 12, 15, 25
    // and 30.
    return GetDayRewardsFrom(daysClaimed_ + 1);
}

std::vector<DayReward> DailyRewardModel::GetDayRewardsFrom(int day) const {
    std::vector<DayReward> rewards;
    for (const DayReward& reward : dayRewards_)
        if (reward.DayNum >= day) rewards.push_back(reward);
    return rewards;
}

void DailyRewardModel::SetLastClaimedDate() {
    // A plain write: the date of every claim replaces the one before.
    platform::Prefs::Second().SetString(LAST_CLAIMED_DATE, Midnight(TimeProvider::Now()).ToText());
}

void DailyRewardModel::IncrementDaysClaimed() {
    if (daysClaimed_ == std::numeric_limits<int>::max()) return;
    ++daysClaimed_;
    platform::Prefs::Second().SetInt(DAYS_CLAIMED_COUNT, daysClaimed_);
}

}  // namespace Kestrune
