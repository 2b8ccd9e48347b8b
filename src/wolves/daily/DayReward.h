#pragma once

#include "wolves/daily/DayRewardType.h"

namespace Kestrune {

// One entry of the login calendar: on claim day DayNum, Value meat or gems, or the wolf kind Value.
struct DayReward {
    constexpr DayReward(int dayNum, DayRewardType type, int value, int subType = 0)
        : DayNum(dayNum), Type(type), SubType(subType), Value(value) {}

    int DayNum;
    DayRewardType Type;
    int SubType;
    int Value;
};

}  // namespace Kestrune
