#pragma once

#include <string_view>

namespace Kestrune {

// The day's allowance of likes a player gives, counted by the game clock's date and kept in the save.
class LikesModel {
public:
    static constexpr int NUM_LIKES_PER_DAY = 10;
    static constexpr std::string_view LIKES_GIVEN_KEY = "LikesGivenToday";
    static constexpr std::string_view LAST_LIKED_DATE_KEY = "LastLikedDate";

    LikesModel();
    // Starts the day afresh when the last like fell on an earlier day (or none is saved).
    int GetLikesRemainingToday();
    void LikeUsed();
    void ResetLikesGiven();

    int likesGivenToday = 0;
};

}  // namespace Kestrune
