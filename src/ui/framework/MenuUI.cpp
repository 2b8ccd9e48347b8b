/*
 * Runs the main menu popup: button presses become setting changes, view changes or other popups,
 * and the labels are kept in step with the state they show. Opening goes through ShowChildren,
 * which re-reads the sound, music and online state and decides whether the rate button appears;
 * folding goes through HideChildren, which also completes a change of navigation style. Services
 * are looked up at each use and may be absent. The screen shortcuts fold the menu before moving
 * on, and SetRoomInfo rewrites the room line at begin and whenever the room monitor reports a
 * change.
 */
#include "ui/framework/MenuUI.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/PlayerAge.h"
#include "core/util/SettingsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "ui/ports/IRateLink.h"
#include "ui/ports/IRoomNameDisplay.h"
#include "ui/ports/ISceneLoader.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LabelSwitcher.h"

namespace Kestrune {

namespace {

// A term without a translation becomes an empty string, so the callers can join the pieces without
// testing each one.
std::string Translation(std::string_view term) {
    return DynamicLocalizedUILabel::GetTermTranslation(term).value_or(std::string());
}

}  // namespace

void MenuUI::OnCreate() {
    PopupWindow::OnCreate();
}

void MenuUI::OnBegin() {
    PopupWindow::OnBegin();
    // Fills the line once now, because the subscription below reports only later changes.
    SetRoomInfo();
    // The callback captures this, so the subscription must not outlive the menu.
    if (auto* monitor = playerRoomActivityMonitor.Get())
        roomCountChanged_ = monitor->RoomCountChanged().Subscribe([this] { SetRoomInfo(); });
}

void MenuUI::ShowChildren() {
    PopupWindow::ShowChildren();
    UpdateSoundLabel();
    UpdateMusicLabel();
    UpdateOfflineLabel();
    if (rateButton) {
        engine::GameObject& rate = rateButton->Owner();
        // The flag is read at every show, so the button follows a change of the stored value the
        // next time the menu opens. A missing entry counts as not banned.
        if (platform::Prefs::Second().GetBool(PLAYER_IS_BANNED_KEY, false))
            rate.SetActive(false);
        else if (!rate.ActiveSelf())
            rate.SetActive(true);
    }
    if (menuTabs) menuTabs->Show(true);
    MenuShown.Raise();
}

// Hide, ClearPopup and CloseBesideStack all fold through this override, so a pending change of
// navigation style is handled whichever way the menu closes.
void MenuUI::HideChildren() {
    PopupWindow::HideChildren();
    if (menuTabs) menuTabs->HideNoDelay();
    MenuHidden.Raise();
    if (camStyleWasChanged) {
        auto* manager = engine::Service<MainSceneUIManager>::Find();
        if (manager && manager->IsShowingView(ViewNames::Follow))
            // A routine of the manager: the menu's own object folds away before the delay ends.
            ComponentExtensions::PerformActionAfterDelay(
                *manager,
                [] {
                    // The manager is looked up again when the delay ends, since the one found
                    // earlier may be gone by then.
                    if (auto* ui = engine::Service<MainSceneUIManager>::Find())
                        ui->ChangeView(ViewNames::Main, false);
                },
                static_cast<float>(FOLLOW_TO_MAIN_DELAY));
    }
    // Cleared whether or not the Follow view was up, so one toggle affects one fold only.
    camStyleWasChanged = false;
}

void MenuUI::SoundSwitch() {
    if (auto* sound = engine::Service<SoundManager>::Find())
        sound->SwitchSfxMuted();
    else
        engine::Log::Warning("MenuUI: no sound service to mute");
    UpdateSoundLabel();
}

void MenuUI::MusicSwitch() {
    if (auto* sound = engine::Service<SoundManager>::Find())
        sound->SwitchMusicMuted();
    else
        engine::Log::Warning("MenuUI: no sound service to mute");
    UpdateMusicLabel();
}

// The preference is switched before PlaysOffline is asked, so both the label and the choice of
// scene follow the new value. Without a loader nothing changes.
void MenuUI::SwitchOfflinePref() {
    ISceneLoader* loader = engine::Service<ISceneLoader>::Find();
    if (!loader) {
        engine::Log::Warning("MenuUI: no scene loader to switch the online preference on");
        return;
    }
    loader->SwitchOfflinePreference();
    UpdateOfflineLabel();
    if (loader->PlaysOffline())
        loader->LoadMainSceneOffline();
    else
        loader->LoadMainScene();
}

void MenuUI::ChangeRoom() {
    if (ISceneLoader* loader = engine::Service<ISceneLoader>::Find())
        loader->ChooseMainRoom();
    else
        engine::Log::Warning("MenuUI: no scene loader to change the room with");
}

void MenuUI::ToggleCamStyle() {
    SettingsController::ToggleStandardNavigation(!SettingsController::StandardNavigationEnabled());
    // Set on every toggle, so switching there and back before closing still counts as a change
    // when HideChildren looks at it.
    camStyleWasChanged = true;
    UpdateCamStyleText();
}

// Folding first leaves showing false, so OnPopupWindowShown ignores the popup that opens next
// instead of running Hide on this menu. The menu folds even when popup is null; what is used only
// to name the missing popup in the warning.
void MenuUI::ClearAndShow(PopupWindow* popup, const char* what) {
    ClearPopup();
    if (popup)
        popup->Show();
    else
        engine::Log::Warning(std::string("MenuUI: no ") + what + " to show");
}

void MenuUI::ClearAndGoTo(ViewNames view) {
    ClearPopup();
    if (auto* manager = engine::Service<MainSceneUIManager>::Find()) manager->ChangeView(view, false);
}

void MenuUI::Quests() {
    ClearAndShow(questsUI.Get(), "quest log");
}

// Like ClearAndGoTo, but the view changes HIDE_MENU_DELAY seconds after the menu starts to fold.
void MenuUI::Stables() {
    ClearPopup();
    // Routed through the manager: this menu's object folds away before the delay ends.
    if (auto* manager = engine::Service<MainSceneUIManager>::Find())
        ComponentExtensions::PerformActionAfterDelay(
            *manager,
            [] {
                if (auto* ui = engine::Service<MainSceneUIManager>::Find())
                    ui->ChangeView(ViewNames::Habitat, false);
            },
            static_cast<float>(HIDE_MENU_DELAY));
}

void MenuUI::GoToBreedingView() {
    ClearAndGoTo(ViewNames::Breed);
}

void MenuUI::GoToEvolutionView() {
    ClearAndGoTo(ViewNames::EvolutionView);
}

void MenuUI::GoToGlossary() {
    ClearAndShow(gameInfoPopup.Get(), "glossary");
}

void MenuUI::ShowCutsceneList() {
    ClearAndShow(watchCutscenesMenu.Get(), "cutscene list");
}

void MenuUI::RateUs() {
    IRateLink::Open();
}

// The age check comes first: a player who fails it gets the info message, and neither the button
// sound nor the links popup follows.
void MenuUI::FreePrize() {
    if (!PlayerAge::IsOver13()) {
        if (auto* framework = engine::Service<UIFramework>::Find())
            framework->ShowInfo(NOT_AVAILABLE_UNDER_13);
        return;
    }
    UISounds::PlayForwardButton();
    if (socialMediaLinksPopup) socialMediaLinksPopup->Show();
}

void MenuUI::HideSocialMediaLinks() {
    if (socialMediaLinksPopup) socialMediaLinksPopup->Hide();
}

void MenuUI::CloseSocialMediaLinks() {
    if (socialMediaLinksPopup) socialMediaLinksPopup->Hide();
}

// Builds the whole text before setting it: the room name, then the player count when online, then
// the connection state. Online that makes three lines, offline two. Each early return leaves the
// label with the text it already had, for example after the player has left the room.
void MenuUI::SetRoomInfo() {
    if (!platform::RoomClient::IsInstalled()) return;
    auto& client = platform::RoomClient::Instance();
    if (!client.InRoom()) return;
    DynamicLocalizedUILabel* label = roomNameLabel.Get();
    if (!label) return;
    const std::optional<platform::RoomInfo> room = client.CurrentRoom();
    if (!room) return;
    // Players name rooms, so a name is shown as typed, never looked up as a term.
    const std::string display = IRoomNameDisplay::Show(room->name);
    std::string text = Translation("RoomInfo") + " " + display + "\n";
    const bool offline = client.OfflineMode();
    if (!offline) {
        label->SetTextFromTerm({{"Room_PlayerCount", std::to_string(room->playerCount)},
                                {"Room_MaxPlayers", std::to_string(room->maxPlayers)}},
                               "Room_Players");
        if (auto* uiLabel = label->UiLabel()) text += uiLabel->Text();
        text += "\n";
    }
    text += Translation(offline ? "You are currently offline" : "You are currently online");
    label->SetText(std::move(text));
}

// True selects the "on" side. A missing sound service counts as not muted, so the label then shows
// on; only a service that reports muted gives false.
void MenuUI::UpdateSoundLabel() {
    auto* sound = engine::Service<SoundManager>::Find();
    if (soundOnOffLabel) soundOnOffLabel->SwitchLabel(!(sound && sound->SfxMuted()));
}

void MenuUI::UpdateMusicLabel() {
    auto* sound = engine::Service<SoundManager>::Find();
    if (musicOnOffLabel) musicOnOffLabel->SwitchLabel(!(sound && sound->MusicMuted()));
}

// Same rule as the sound labels: without a loader the label shows online, and false is passed only
// when the loader plays offline.
void MenuUI::UpdateOfflineLabel() {
    const ISceneLoader* loader = engine::Service<ISceneLoader>::Find();
    if (onlineOfflineLabel) onlineOfflineLabel->SwitchLabel(!(loader && loader->PlaysOffline()));
}

// Reads the setting back instead of taking it from the caller, so the label names the style now in
// force.
void MenuUI::UpdateCamStyleText() {
    if (!camStyleLabel) return;
    camStyleLabel->SetTextFromTerm(SettingsController::StandardNavigationEnabled() ? "Tap Navigation"
                                                                                   : "Joystick Style");
}

}  // namespace Kestrune
