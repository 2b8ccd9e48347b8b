/*
 * Switches an info panel between its ability and character tabs, keeping shown_ in step so that
 * the character tab is opened only while the panel is visible.
 */
#include "app/GameInfoTabSwitcher.h"

#include "habitats/CharacterInfoTab.h"
#include "habitats/CharacterInfoUI.h"
#include "ui/UISounds.h"


namespace Kestrune {

void GameInfoTabSwitcher::ShowChildren() {
    shown_ = true;
    // Any index other than the character tab falls back to the ability tab.
    if (currentTabIndex != CHARACTER_TAB) {
        // The ability tab's cards come with the ability screens.
        ShowTabContent(ABILITY_TAB);
    } else {
        ShowTabContent(CHARACTER_TAB);
        if (characterInfoTab) {
            characterInfoTab->UpdateCharacterInfoCards();
            characterInfoTab->Show();
        }
    }
    TabSwitcher::ShowChildren();
}

void GameInfoTabSwitcher::HideChildren() {
    shown_ = false;
    if (characterInfoUI) characterInfoUI->Hide();
    TabSwitcher::HideChildren();
}

void GameInfoTabSwitcher::ChangeTab(int tabNum) {
    UISounds::PlayForwardButton();
    if (tabNum == ABILITY_TAB) {
        // Uses the index held before the switch, so the panel of the tab being left is closed.
        HideDetailPanel(currentTabIndex);
        ShowTabContent(ABILITY_TAB);
    } else if (tabNum == CHARACTER_TAB) {
        HideDetailPanel(currentTabIndex);
        // A tab chosen while hidden waits for ShowChildren to open it.
        if (characterInfoTab && shown_) characterInfoTab->Show();
        ShowTabContent(CHARACTER_TAB);
    }
}

void GameInfoTabSwitcher::HideDetailPanel(int tabNum) {
    if (tabNum == CHARACTER_TAB && characterInfoTab) characterInfoTab->HideDisplayInfoContent();
}

}  // namespace Kestrune
