/*
 * Merges two owned wolves into one: quest use decides the survivor, which is renamed and raised a
 * stage, while the other is removed and its quest places pass on. Selecting and saving come last
 * because the removal changes the survivor's index.
 */
#include "habitats/CharacterEvolver.h"

#include <algorithm>

#include "core/util/FixedPlayerNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "habitats/HabitatController.h"
#include "habitats/IQuestWolfUse.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

CharacterManager& CharacterEvolver::Store() const {
    return store ? *store : CharacterManager::Instance();
}

void CharacterEvolver::OnBegin() {
    if (!habitatController) habitatController = engine::Service<HabitatController>::Find();
}

bool CharacterEvolver::QuestsUseCharacter(const CharacterEntity& character) {
    return IQuestWolfUse::QuestsUseChar(character);
}

std::shared_ptr<CharacterEntity> CharacterEvolver::EvolveNewCharacter(
    const std::shared_ptr<CharacterEntity>& parent1, const std::shared_ptr<CharacterEntity>& parent2) {
    // Both IDs are dereferenced further on, so a wolf without one stops the merge before anything
    // changes.
    if (!parent1 || !parent2 || !parent1->ID() || !parent2->ID()) return nullptr;
    const bool firstInQuest = QuestsUseCharacter(*parent1);
    const bool secondInQuest = QuestsUseCharacter(*parent2);
    // The left wolf survives unless only the right one is held by a quest.
    const bool rightSurvives = !firstInQuest && secondInQuest;
    // Quest use of left and right: no and yes keeps the right wolf; yes and yes, yes and no, or no
    // and no keep the left.
    std::shared_ptr<CharacterEntity> survivor = rightSurvives ? parent2 : parent1;
    std::shared_ptr<CharacterEntity> removed = rightSurvives ? parent1 : parent2;
    CreateEvolvedCharacter(*survivor, *removed);
    // The removal renumbered the survivor's habitat: select and save it under its new index.
    if (habitatController) habitatController->SelectWolf(*survivor->ID());
    Store().SaveCharacter(survivor);
    return survivor;
}

void CharacterEvolver::CreateEvolvedCharacter(CharacterEntity& parentToReplace,
                                              CharacterEntity& parentToRemove) {
    parentToReplace.SetName(FixedPlayerNames::GetRandomSingleName());
    // A survivor already at the top stage stays there, yet the other wolf is still removed.
    parentToReplace.SetEvolution(
        std::clamp(parentToReplace.evolution() + 1, 0, CharacterEntity::MAX_EVOLUTION_LEVEL));
    // Copied before the removal, so the right wolf is named whatever happens to the entity.
    const CharEntityID removedID = *parentToRemove.ID();
    if (habitatController) {
        habitatController->RefreshHabitat(parentToReplace.habitatID());
        habitatController->RemoveWolf(removedID);
    } else {
        Store().RemoveCharacterInHabitat(removedID);
    }
    // The removed entity can still be read here because the caller holds a shared pointer to it.
    if (IQuestWolfUse* quests = engine::Service<IQuestWolfUse>::Find())
        quests->ReplaceCharacterInQuests(parentToRemove, parentToReplace.shared_from_this());
}

}  // namespace Kestrune
