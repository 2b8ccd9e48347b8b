/*
 * Fills one quest panel and keeps its go and claim buttons in step with progress. SetQuest stores
 * the quest's index and kind, then hands the text to SetQuestName and the numbers to SetProgress,
 * both of which can also be called alone. Widgets left unset are skipped.
 */
#include "progression/quests/QuestPanel.h"

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/HuntQuest.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/roster/CharacterEntity.h"
#include "world/CreatureKinds.h"

namespace Kestrune {

namespace {

std::string Translated(const std::string& term) {
    return engine::i18n::Localization::Shared().Render(term);
}

}  // namespace

void QuestPanel::SetQuest(const Quest& quest, int xp) {
    questIndex_ = quest.Index;
    questType_ = static_cast<int>(quest.Type);
    SetQuestName(quest);
    if (xpReward) xpReward->SetText(std::to_string(xp));
    SetProgress(quest.Progress(), quest.RequiredQuantity());
}

// A quest with a name of its own shows that as a term. Otherwise the quest's class picks the term
// and its parameters: a HuntQuest for 3 prey gives Quest_Hunt with "3" as QUANTITY and the
// translated prey name as ANIMAL.
void QuestPanel::SetQuestName(const Quest& quest) {
    if (!questDescription) return;
    if (!quest.Name.empty()) {
        questDescription->SetTextFromTerm(quest.Name);
        return;
    }
    const std::string quantity = std::to_string(quest.RequiredQuantity());
    engine::i18n::NamedParameters parameters{{"QUANTITY", quantity}};
    std::string term;
    if (const auto* battle = dynamic_cast<const BattleDailyQuest*>(&quest)) {
        term = "Quest_Battle";
        parameters.push_back(
            {"ANIMAL", Translated(std::string(CreatureKinds::AnimalName(battle->AnimalToBattle)))});
    } else if (const auto* breed = dynamic_cast<const BreedQuest*>(&quest)) {
        term = "Quest_Breed";
        parameters.push_back({"LEVEL", std::to_string(breed->EvolutionLevelReq)});
    } else if (const auto* hunt = dynamic_cast<const HuntQuest*>(&quest)) {
        term = "Quest_Hunt";
        parameters.push_back(
            {"ANIMAL", Translated(std::string(CreatureKinds::PreyName(hunt->AnimalToHunt)))});
    } else if (const auto* level = dynamic_cast<const CharLevelQuest*>(&quest)) {
        term = "Quest_WolfLevel";
        // The wolf's name goes in untranslated; a quest without a character gives an empty name
        // instead of a null access.
        parameters.push_back({"ANIMAL", level->Character ? level->Character->name() : std::string()});
    } else {
        // A kind without a term here falls back to the bare quantity.
        questDescription->SetText(quantity);
        return;
    }
    questDescription->SetTextFromTerm(parameters, term);
}

void QuestPanel::SetProgress(int current, int completion) {
    if (progressBar)
        progressBar->UpdateDisplayQuick(static_cast<float>(current), static_cast<float>(completion));
    // At 2 of 3 the go button shows; at 3 of 3 or beyond the claim button takes its place.
    const bool done = current >= completion;
    if (claimButton) claimButton->Owner().SetActive(done);
    if (goButton) goButton->Owner().SetActive(!done);
}

}  // namespace Kestrune
