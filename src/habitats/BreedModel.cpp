/*
 * Decides which child two parents give and keeps that one pending child in the preference store.
 * BreedCharacters writes kind, evolution and personality, the constructor reads them back, and
 * BredCharUsed resets them. NO_BRED_CHAR as the kind ID is what marks that no child is pending.
 */
#include "habitats/BreedModel.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

const std::unordered_map<BreedPair, BreedCombination, BreedPairHash>& BreedModel::breedCombinations() {
    // Built once, on the first call, and shared from then on. emplace keeps an existing entry, so
    // if a pair is listed twice the earlier row wins.
    static const auto table = [] {
        std::unordered_map<BreedPair, BreedCombination, BreedPairHash> map;
        for (const Row& row : breedComboList) {
            const BreedPair pair(row.parent1, row.parent2);
            if (auto combination = BreedCombination::Make(pair, {row.child})) map.emplace(pair, *combination);
        }
        return map;
    }();
    return table;
}

// A pair without a row falls back to the left parent, so argument order matters there: with no row
// for kinds 3 and 7, (3, 7) gives 3 and (7, 3) gives 7.
int BreedModel::ChildKindID(int leftKindID, int rightKindID) {
    const auto& table = breedCombinations();
    const auto row = table.find(BreedPair(leftKindID, rightKindID));
    return row == table.end() ? leftKindID : row->second.Children().front();
}

BreedModel::BreedModel() {
    auto& store = platform::Prefs::Second();
    newCharID = store.GetInt(BRED_CHAR_ID, NO_BRED_CHAR);
    newCharEvolution = store.GetInt(EVOLUTION, NO_BRED_CHAR);
    const int savedPersonality = store.GetInt(PERSONALITY, ToInt(Personality::Beta));
    if (auto personality = ToPersonality(savedPersonality)) {
        newCharPersonality = *personality;
    } else {
        engine::Log::Warning("BreedModel: saved personality " + std::to_string(savedPersonality) +
                             " is not one; the child is a Beta");
    }
    // Tested only with a child pending, because without one the stored evolution is NO_BRED_CHAR
    // and not a real level.
    if (newCharID != NO_BRED_CHAR && newCharEvolution < 0) {
        engine::Log::Warning("BreedModel: saved child evolution " + std::to_string(newCharEvolution) +
                             " is not one; the child starts at 0");
        newCharEvolution = 0;
    }
    // Caps a saved value above the highest evolution level; lower values pass unchanged.
    newCharEvolution = std::min(newCharEvolution, CharacterEntity::MAX_EVOLUTION_LEVEL);
    hasBredCharacter = newCharID != NO_BRED_CHAR;
}

CharacterData& BreedModel::GetChildCharFromParents(const CharacterEntity& parent1,
                                                   const CharacterEntity& parent2) const {
    return CharacterDataContainer::GetCharacterData(ChildKindID(parent1.CharID(), parent2.CharID()));
}

// The weaker parent sets the level: evolutions 2 and 4 give a child of 2.
int BreedModel::GetEvolutionOfChild(const CharacterEntity& parent1, const CharacterEntity& parent2) const {
    return std::min(parent1.evolution(), parent2.evolution());
}

// Checks neither the parents nor an existing child: a child still pending is overwritten. Each
// value goes to the store as it is chosen, so the constructor can restore the same child,
// including its random personality.
CharacterData& BreedModel::BreedCharacters(const CharacterEntity& parent1, const CharacterEntity& parent2) {
    CharacterData& child = GetChildCharFromParents(parent1, parent2);
    auto& store = platform::Prefs::Second();
    hasBredCharacter = true;
    newCharID = child.ID();
    store.SetInt(BRED_CHAR_ID, newCharID);
    newCharEvolution = GetEvolutionOfChild(parent1, parent2);
    store.SetInt(EVOLUTION, newCharEvolution);
    newCharPersonality = CharacterManager::GetRandomPersonality();
    store.SetInt(PERSONALITY, ToInt(newCharPersonality));
    return child;
}

void BreedModel::BredCharUsed() {
    auto& store = platform::Prefs::Second();
    newCharID = NO_BRED_CHAR;
    hasBredCharacter = false;
    store.SetInt(BRED_CHAR_ID, NO_BRED_CHAR);
    newCharEvolution = NO_BRED_CHAR;
    store.SetInt(EVOLUTION, NO_BRED_CHAR);
    newCharPersonality = Personality::Beta;
    // With the key gone, the constructor's read falls back to Beta, matching the value set in
    // memory above.
    store.DeleteKey(PERSONALITY);
}

}  // namespace Kestrune
