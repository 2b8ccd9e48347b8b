/*
 * Drives the glossary's two tabs and relays the ability tab's demonstration events to its own
 * subscribers. ShowChildren fills whichever tab is current and sets shown_, which HideChildren
 * clears again. ChangeTab closes the detail panel of the current tab before it brings up the
 * other, and calls a tab's Show only while shown_ is set.
 */
#include "glossary/GameInfoTabSwitcher.h"

#include "glossary/AbilityInfoTab.h"
#include "habitats/CharacterInfoTab.h"
#include "habitats/CharacterInfoUI.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void GameInfoTabSwitcher::OnBegin() {
    if (!abilityInfoTab) return;
    abilityDisplay_ =
        abilityInfoTab->OnPerformAbilityDisplay.Subscribe([this] { RaisePerformAbilityDisplay(); });
    abilityDisplayFinished_ =
        abilityInfoTab->OnAbilityDisplayFinished.Subscribe([this] { RaiseAbilityDisplayFinished(); });
}

void GameInfoTabSwitcher::ShowChildren() {
    shown_ = true;
    // Any index other than CHARACTER_TAB opens the ability tab here, so the catalogue needs an
    // exact match.
    if (currentTabIndex != CHARACTER_TAB) {
        ShowTabContent(ABILITY_TAB);
        if (abilityInfoTab) {
            abilityInfoTab->Show();
            abilityInfoTab->UpdateAbilityInfoCards();
        }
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
    if (abilityInfoTab) abilityInfoTab->HideDisplayInfoContent();
    TabSwitcher::HideChildren();
}

// A tabNum that is neither constant plays the button sound and changes nothing else.
void GameInfoTabSwitcher::ChangeTab(int tabNum) {
    UISounds::PlayForwardButton();
    if (tabNum == ABILITY_TAB) {
        HideDetailPanel(currentTabIndex);
        // Until the glossary is shown, only the tab content is switched; ShowChildren calls the
        // tab's Show later.
        if (abilityInfoTab && shown_) abilityInfoTab->Show();
        ShowTabContent(ABILITY_TAB);
    } else if (tabNum == CHARACTER_TAB) {
        HideDetailPanel(currentTabIndex);
        if (characterInfoTab && shown_) characterInfoTab->Show();
        ShowTabContent(CHARACTER_TAB);
    }
}

void GameInfoTabSwitcher::HideDetailPanel(int tabNum) {
    if (tabNum == CHARACTER_TAB && characterInfoTab) characterInfoTab->HideDisplayInfoContent();
    if (tabNum == ABILITY_TAB && abilityInfoTab) abilityInfoTab->HideDisplayInfoContent();
}

}  // namespace Kestrune
