/*
 * Adds one line to `look` about the chest shop, built anew from the live panels on each call. The
 * line is left out unless the shop is found and its chest grid is active. PanelText gives what a
 * panel offers, and the section adds the state of the buy button and the panel in view.
 */
#include "ChestShopCommands.h"

#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "progression/chests/ChestInteractible.h"
#include "progression/chests/ChestPanel.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "wolves/bodies/CharacterModelData.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace kestrune_app {

namespace {

// Parts whose anchor or label is unset are left out, so a bare panel gives just its name and a
// colon.
std::string PanelText(const Kestrune::ChestPanel& panel) {
    std::string text = panel.Owner().Name() + ":";
    if (panel.chestModelPos)
        if (auto* chest = panel.chestModelPos->GetComponentInChildren<Kestrune::ChestInteractible>(true))
            text += " model " + chest->Owner().Name();
    if (panel.wolfModelPos)
        if (auto* wolf = panel.wolfModelPos->GetComponentInChildren<Kestrune::WolfBody>(true)) {
            // A body without character data is looked up as kind 0.
            const int kind = wolf->CharData() ? wolf->CharData()->charID : 0;
            text += ", wolf " + std::string(Kestrune::CharacterDataContainer::GetCharacterData(kind).Name());
            if (wolf->CharData() && wolf->CharData()->hasWings()) text += " (flying)";
        }
    if (panel.gemCostLabel) {
        // The same label carries both prices; the active video sprite is what marks the number as
        // videos instead of gems.
        const bool video = panel.videoSprite && panel.videoSprite->ActiveSelf();
        text += ", " + panel.gemCostLabel->Text() + (video ? " videos" : " gems");
    }
    return text;
}

}  // namespace

void InstallChestShop(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] {
        auto* shop = frontEnd.Engine().FindObjectOfType<Kestrune::ChestPanelSpawner>(false);
        if (shop == nullptr || !shop->chestGrid || !shop->chestGrid->ActiveInHierarchy())
            return std::string();
        std::string text = "  chest shop:";
        bool first = true;
        for (const auto& panel : shop->Panels()) {
            if (!panel) continue;
            text += (first ? " " : " | ") + PanelText(*panel.Get());
            // A hidden button and a visible but disabled one are told apart; a button that can be
            // pressed adds nothing.
            if (panel->buyChestButton && !panel->buyChestButton->Owner().ActiveInHierarchy())
                text += ", no buy button";
            else if (panel->buyChestButton && !panel->buyChestButton->IsEnabled())
                text += ", buy waits";
            // Cleared only after a panel was written, so skipped null panels leave no stray
            // separator.
            first = false;
        }
        if (shop->childCenterer && shop->childCenterer->CenteredObject())
            text += " | in view: " + shop->childCenterer->CenteredObject()->Name();
        return text + "\n";
    });
}

}  // namespace kestrune_app
