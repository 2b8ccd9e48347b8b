#include "glossary/GameInfoPopup.h"

#include "engine/camera/TouchCamera.h"
#include "glossary/GameInfoTabSwitcher.h"

namespace Kestrune {

void GameInfoPopup::OnCreate() {
    PopupWindow::OnCreate();
    ConnectSwitcher();
}

// Also at the begin step: a scene build sets the switcher after the popup's creation step.
void GameInfoPopup::OnBegin() {
    PopupWindow::OnBegin();
    ConnectSwitcher();
}

void GameInfoPopup::ConnectSwitcher() {
    if (!gameInfoTabSwitcher || !connections_.empty()) return;
    connections_.push_back(gameInfoTabSwitcher->OnPerformAbilityDisplay.Subscribe([this] { Hide(); }));
    connections_.push_back(gameInfoTabSwitcher->OnAbilityDisplayFinished.Subscribe([this] { Show(); }));
}

void GameInfoPopup::ShowChildren() {
    if (mobileTouchCam) mobileTouchCam->SetEnabled(false);
    // The tabs come up first (still faded out), so the catalogue's timed display can start.
    if (gameInfoTabSwitcher) {
        gameInfoTabSwitcher->Initialize();
        gameInfoTabSwitcher->Show();
    }
    PopupWindow::ShowChildren();
}

void GameInfoPopup::Hide() {
    if (mobileTouchCam) mobileTouchCam->SetEnabled(true);
    if (gameInfoTabSwitcher) gameInfoTabSwitcher->HideChildren();
    PopupWindow::Hide();
}

}  // namespace Kestrune
