#pragma once

#include <functional>
#include <string_view>

namespace Kestrune {

// The sounds the UI plays (the bases, the counters of the currency bar, the popups), on the sound
// service; a test registers a player (engine::Service<UISounds::Player>) that takes them instead.
class UISounds {
public:
    using Player = std::function<void(std::string_view sound)>;

    static constexpr std::string_view FORWARD_BUTTON = "forwardButton";
    static constexpr std::string_view BACK_BUTTON = "backButton";
    static constexpr std::string_view DIALOG_OPEN = "dialogOpen";
    static constexpr std::string_view SHOW_INFO = "showInfo";
    static constexpr std::string_view COUNTER_LOOP_ON = "counterLoopOn";
    static constexpr std::string_view COUNTER_LOOP_OFF = "counterLoopOff";
    static constexpr std::string_view COUNTER_INCREMENT = "counterIncrement";
    static constexpr std::string_view COUNTER_INCREMENT_SHORT = "counterIncrementShort";
    static constexpr std::string_view LEVEL_UP = "levelUp";

    static void PlayForwardButton();
    static void PlayBackButton();
    static void PlayDialogOpen();
    static void PlayShowInfo();
    static void ToggleCounterLoop(bool on);
    static void PlayCounterIncrement(bool shortVersion);
    static void PlayLevelUp();
    // A clip of the sound library by its name: the sounds a screen's editor data names (the chat's
    // notification, the like).
    static void PlayClip(std::string_view clipName);

private:
    // Hands the sound to a registered player; true when none is registered.
    static bool Play(std::string_view sound);
};

}  // namespace Kestrune
