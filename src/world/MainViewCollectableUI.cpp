/*
 * Writes treasure and quest texts to one label and shows the panel around it for a limited time.
 * ShowUpdatedTreasuresFound sets the text and then calls ShowMessage, which shows the panel and
 * restarts the timer that hides it. Label and panel are each optional, and a missing one is
 * skipped.
 */
#include "world/MainViewCollectableUI.h"

#include "core/util/ComponentExtensions.h"
#include "engine/i18n/NamedParameter.h"
#include "ui/framework/UIParent.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void MainViewCollectableUI::OnBegin() {
    // Keeps the panel's contents out of sight until the first message.
    if (UIParent* panel = collectableUIParent.Get()) panel->HideChildren();
}

// Despite its name, the first number is the count found so far as the spawner passes it: 3 of 5
// means two are still out there.
void MainViewCollectableUI::ShowUpdatedTreasuresFound(int collectableLeft, int totalCollectables,
                                                      std::string_view progressTerm) {
    collectablesLeft = collectableLeft;
    if (DynamicLocalizedUILabel* label = remainingTreasuresLabel.Get()) {
        // A count of 0 comes with the set just completed (the next one is already laid out).
        if (collectableLeft > 0)
            label->SetTextFromTerm(
                engine::i18n::NamedParameters{{"TOTALCOLLECTABLE", std::to_string(totalCollectables)},
                                              {"PROGRESSTERM", std::string(progressTerm)},
                                              {"COLLECTABLELEFT", std::to_string(collectableLeft)}},
                progressTerm);
        else
            label->SetTextFromTerm(ALL_FOUND_TERM);
    }
    ShowMessage();
}

void MainViewCollectableUI::ShowMessage() {
    if (UIParent* panel = collectableUIParent.Get()) panel->Show();
    // Each message stays its full time, also when it follows another one.
    ComponentExtensions::SafeStopRoutine(this, moveOut_);
    moveOut_ = ComponentExtensions::PerformActionAfterDelay(
        *this, [this] { MoveOutParent(); }, MESSAGE_SECONDS);
}

// Changes only the text and neither shows the panel nor starts its timer; ShowMessage does that.
// Without a label nothing happens.
void MainViewCollectableUI::ShowQuestComplete(std::string_view questNameTerm) {
    DynamicLocalizedUILabel* label = remainingTreasuresLabel.Get();
    if (!label) return;
    // A quest name with no translation appears as its raw term, so the message is never left
    // without a name.
    const std::string questName =
        DynamicLocalizedUILabel::GetTermTranslation(questNameTerm).value_or(std::string(questNameTerm));
    label->SetTextFromTerm(engine::i18n::NamedParameter{"QUESTNAMETERM", questName}, QUEST_COMPLETE_TERM);
}

// Runs when the delay ends and looks the panel up again at that moment, since it may have gone in
// the meantime.
void MainViewCollectableUI::MoveOutParent() {
    if (UIParent* panel = collectableUIParent.Get()) panel->Hide();
}

}  // namespace Kestrune
