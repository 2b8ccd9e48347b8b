#pragma once

#include <functional>
#include <string_view>

namespace Kestrune {

// The four sounds the UI bases play, on the sound service; a test installs a player that takes them
// instead.
class UISounds {
public:
    using Player = std::function<void(std::string_view sound)>;

    static constexpr std::string_view FORWARD_BUTTON = "forwardButton";
    static constexpr std::string_view BACK_BUTTON = "backButton";
    static constexpr std::string_view DIALOG_OPEN = "dialogOpen";
    static constexpr std::string_view SHOW_INFO = "showInfo";

    static void Install(Player player);

    static void PlayForwardButton();
    static void PlayBackButton();
    static void PlayDialogOpen();
    static void PlayShowInfo();

private:
    // Hands the sound to an installed player; true when none is installed.
    static bool Play(std::string_view sound);
};

}  // namespace Kestrune
