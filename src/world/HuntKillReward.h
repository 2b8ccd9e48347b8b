#pragma once

namespace Kestrune {

// What a hunt's kill granted when it landed, for the reward screen to show: the meat and whether the
// VIP doubling was in it.
struct HuntKillReward {
    int meat = 0;
    bool vipDoubled = false;
};

}  // namespace Kestrune
