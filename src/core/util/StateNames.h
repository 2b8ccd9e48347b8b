#pragma once

#include <optional>
#include <string_view>

// The game states; the number is also the state's index in the machine.
enum class StateNames {
    Normal = 0,
    PreHunt = 1,
    Hunt = 2,
    Battle = 3,
    StoryBoard = 4,
};

inline constexpr int STATE_COUNT = 5;

// The one checked way from a number to a state.
constexpr std::optional<StateNames> StateNamesFromInt(int value) {
    if (value < 0 || value >= STATE_COUNT) return std::nullopt;
    return static_cast<StateNames>(value);
}

constexpr std::string_view StateNamesToString(StateNames state) {
    switch (state) {
        case StateNames::Normal:
            return "Normal";
        case StateNames::PreHunt:
            return "PreHunt";
        case StateNames::Hunt:
            return "Hunt";
        case StateNames::Battle:
            return "Battle";
        case StateNames::StoryBoard:
            return "StoryBoard";
    }
    return "Unknown";
}
