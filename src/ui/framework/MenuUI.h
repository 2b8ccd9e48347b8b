/*
 * Declares the menu popup, whose references to labels, popups and the rate button are set as
 * editor data and may be empty. The public handlers act on services or on those references, then
 * call the matching label update where a setting changed. It builds on PopupWindow's show and fold
 * steps, extending them with its own tabs, labels and events.
 */
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/i18n/Term.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/IPlayerRoomActivityMonitor.h"
#include "ui/ports/InterfaceRef.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class DynamicLocalizedUILabel;
class LabelSwitcher;
class TabUI;

// The main menu popup: the sound, music, online and navigation-style switches, the room line, and
// shortcuts to the other screens and popups.
class MenuUI : public PopupWindow {
public:
    // Seconds between folding the menu and the change to the Habitat view in Stables.
    static constexpr double HIDE_MENU_DELAY = 0.1;
    // Seconds HideChildren waits before it leaves the Follow view after a change of navigation
    // style.
    static constexpr double FOLLOW_TO_MAIN_DELAY = 0.5;
    static constexpr const char* PLAYER_IS_BANNED_KEY = "PlayerIsBanned";
    static constexpr std::string_view NOT_AVAILABLE_UNDER_13 =
        engine::i18n::Term("InfoLabel_NotAvailableForUnder13");

    // Editor data.
    engine::Ref<TabUI> menuTabs;
    engine::Ref<PopupWindow> socialMediaLinksPopup;
    // These three switchers receive true for online or audible, and false for offline or muted.
    engine::Ref<LabelSwitcher> onlineOfflineLabel;
    engine::Ref<LabelSwitcher> soundOnOffLabel;
    engine::Ref<LabelSwitcher> musicOnOffLabel;
    engine::Ref<DynamicLocalizedUILabel> camStyleLabel;
    engine::Ref<DynamicLocalizedUILabel> roomNameLabel;
    engine::Ref<engine::ui::Button> rateButton;
    InterfaceRef<IPlayerRoomActivityMonitor> playerRoomActivityMonitor;
    engine::Ref<PopupWindow> gameInfoPopup;
    // The quest log and the cutscene list; empty popups until their subsystems fill them.
    engine::Ref<PopupWindow> questsUI;
    engine::Ref<PopupWindow> watchCutscenesMenu;

    // Set by ToggleCamStyle and cleared by the next HideChildren, which uses it to decide whether
    // to leave the Follow view.
    bool camStyleWasChanged = false;

    // Raised at the end of ShowChildren, once the labels and tabs are up to date.
    engine::Event<MenuUI> MenuShown;
    engine::Event<MenuUI> MenuHidden;

    void OnCreate() override;
    void OnBegin() override;
    void ShowChildren() override;
    void HideChildren() override;

    // Button handlers.
    void SoundSwitch();
    void MusicSwitch();
    void SwitchOfflinePref();
    void ChangeRoom();
    void ToggleCamStyle();
    void Quests();
    void Stables();
    void GoToBreedingView();
    void GoToEvolutionView();
    void GoToGlossary();
    void ShowCutsceneList();
    void RateUs();
    void FreePrize();
    void HideSocialMediaLinks();
    void CloseSocialMediaLinks();

    void SetRoomInfo();
    void UpdateSoundLabel();
    void UpdateMusicLabel();
    void UpdateOfflineLabel();
    void UpdateCamStyleText();

private:
    void ClearAndShow(PopupWindow* popup, const char* what);
    void ClearAndGoTo(ViewNames view);

    // Subscription to the room monitor, made in OnBegin; stays unset when there is no monitor.
    engine::Connection roomCountChanged_;
};

}  // namespace Kestrune
