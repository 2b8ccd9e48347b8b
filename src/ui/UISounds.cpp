/*
 * Passes the UI's named sounds to one program-wide player, which Install replaces.
 */
#include "ui/UISounds.h"

#include <utility>

namespace Kestrune {

namespace {
UISounds::Player& InstalledPlayer() {
    // Built on first use, so Install works even when called during another file's static
    // initialisation.
    static UISounds::Player player;
    return player;
}
}  // namespace

void UISounds::Install(Player player) {
    InstalledPlayer() = std::move(player);
}

void UISounds::Play(std::string_view sound) {
    if (auto& player = InstalledPlayer()) player(sound);
}

void UISounds::PlayForwardButton() {
    Play(FORWARD_BUTTON);
}
void UISounds::PlayBackButton() {
    Play(BACK_BUTTON);
}
void UISounds::PlayDialogOpen() {
    Play(DIALOG_OPEN);
}
void UISounds::PlayShowInfo() {
    Play(SHOW_INFO);
}

}  // namespace Kestrune
