/*
 * Keeps a count of the likes given and the day of the last one in the preferences, and sets the
 * count back to 0 once that day has passed.
 */
#include "online/LikesModel.h"

#include <algorithm>
#include <string>

#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

namespace {
// Cuts the time of day off, so two moments of one day compare equal. Against the full clock time,
// a like saved as today's midnight would look older than now and reset the count at once.
platform::DateTime Today() {
    const platform::DateTime now = TimeProvider::Now();
    return *platform::DateTime::FromCivil(now.Year(), now.Month(), now.Day());
}
}  // namespace

LikesModel::LikesModel() {
    // Clamping keeps the remaining likes within 0 to 10: a saved 25 becomes 10 and leaves none, a
    // saved -3 becomes 0.
    likesGivenToday = std::clamp(platform::Prefs::Second().GetInt(LIKES_GIVEN_KEY, 0), 0, NUM_LIKES_PER_DAY);
}

int LikesModel::GetLikesRemainingToday() {
    const std::string saved = platform::Prefs::Second().GetString(LAST_LIKED_DATE_KEY);
    const auto last = saved.empty() ? std::nullopt : platform::DateTime::Parse(saved);
    if (!saved.empty() && !last)
        engine::Log::Warning("The saved last like date '" + saved + "' is no date; a new day starts");
    if (!last || *last < Today()) ResetLikesGiven();
    return NUM_LIKES_PER_DAY - likesGivenToday;
}

// Call GetLikesRemainingToday first: it clears an earlier day's count, which this would otherwise
// add to and stamp with today's date.
void LikesModel::LikeUsed() {
    auto& second = platform::Prefs::Second();
    ++likesGivenToday;
    second.SetInt(LIKES_GIVEN_KEY, likesGivenToday);
    second.SetString(LAST_LIKED_DATE_KEY, Today().ToText());
}

void LikesModel::ResetLikesGiven() {
    likesGivenToday = 0;
    platform::Prefs::Second().SetInt(LIKES_GIVEN_KEY, 0);
}

}  // namespace Kestrune
