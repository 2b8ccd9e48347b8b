#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "abilities/Personality.h"
#include "habitats/BreedCombination.h"
#include "habitats/BreedPair.h"

namespace Kestrune {

class CharacterData;
class CharacterEntity;

// The breeding rule book and the one pending child. The table maps a pair of kinds to the child's
// kind; a pair without a row gives the left parent's kind. The pending child is saved at once in the
// second store, so it survives a restart. The model checks and spends nothing: the controller does.
class BreedModel {
public:
    static constexpr std::string_view BRED_CHAR_ID = "BredCharID";
    static constexpr std::string_view EVOLUTION = "BredEvolution";
    static constexpr std::string_view PERSONALITY = "BredPersonality";
    static constexpr int NO_BRED_CHAR = -1;

    struct Row {
        int parent1;
        int parent2;
        int child;
    };
    // The breeding table, in its order.
    static constexpr std::array<Row, 42> breedComboList = {{
        {0, 0, 0},    {0, 1, 4},    {0, 2, 1},    {0, 3, 3},    {0, 4, 2},    {1, 1, 1},    {1, 2, 1},
        {1, 3, 3},    {1, 4, 2},    {2, 2, 2},    {2, 3, 2},    {2, 4, 2},    {3, 3, 3},    {3, 4, 4},
        {13, 18, 11}, {15, 16, 12}, {11, 12, 13}, {16, 19, 13}, {14, 14, 14}, {12, 17, 15}, {12, 13, 16},
        {15, 20, 17}, {16, 17, 18}, {19, 19, 19}, {11, 17, 20}, {23, 24, 21}, {21, 26, 22}, {25, 27, 23},
        {27, 28, 24}, {25, 25, 25}, {22, 24, 26}, {21, 23, 27}, {28, 28, 28}, {36, 37, 31}, {32, 32, 32},
        {34, 35, 33}, {35, 36, 33}, {34, 34, 34}, {31, 33, 35}, {33, 35, 36}, {31, 32, 37}, {31, 36, 37},
    }};

    // The table keyed by pair, built on first use.
    static const std::unordered_map<BreedPair, BreedCombination, BreedPairHash>& breedCombinations();
    // The child's kind id for parents of these kinds (left first).
    static int ChildKindID(int leftKindID, int rightKindID);

    // Reads the pending child from its saved keys.
    BreedModel();

    CharacterData& GetChildCharFromParents(const CharacterEntity& parent1,
                                           const CharacterEntity& parent2) const;
    // The smaller of the parents' evolutions.
    int GetEvolutionOfChild(const CharacterEntity& parent1, const CharacterEntity& parent2) const;
    // Makes and saves the pending child; overwrites one already pending.
    CharacterData& BreedCharacters(const CharacterEntity& parent1, const CharacterEntity& parent2);
    // Forgets the pending child (added or sold).
    void BredCharUsed();

    bool HasBredCharacter() const { return hasBredCharacter; }
    int NewCharID() const { return newCharID; }
    int NewCharEvolution() const { return newCharEvolution; }
    Personality NewCharPersonality() const { return newCharPersonality; }

private:
    bool hasBredCharacter = false;
    int newCharID = NO_BRED_CHAR;
    int newCharEvolution = NO_BRED_CHAR;
    Personality newCharPersonality = Personality::Beta;
};

}  // namespace Kestrune
