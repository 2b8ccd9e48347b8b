#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a state reports to its behaviours and to callers: the integer part of the normalized
// time counts completed passes of a looping clip; a clip that does not loop keeps counting past 1.
struct AnimatorStateInfo {
    std::string name;
    std::string clip;
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at the state's speed
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
