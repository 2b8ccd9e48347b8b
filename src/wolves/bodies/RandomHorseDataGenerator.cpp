/*
 * Draws a catalogue index from two below to five above the global level, and redraws near the
 * list's end when it falls outside. The last index is shared by all callers.
 */
#include "wolves/bodies/RandomHorseDataGenerator.h"

#include "engine/Random.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

int RandomHorseDataGenerator::previousHorseIndex = 0;

namespace {
// Both bounds included.
int Draw(int min, int max) {
    // Range leaves out its upper bound, hence the + 1.
    return engine::Random::Shared().Range(min, max + 1);
}
}  // namespace

CharacterData& RandomHorseDataGenerator::GenerateRandomHorseData(int /*horseLevel*/, int globalLevel) {
    const int count = CharacterDataContainer::GetNumOfCharacters();
    int a = Draw(globalLevel - 2, globalLevel + 5);
    if (globalLevel == 2) a = Draw(0, 4);
    if (a < 0) {
        do {
            a = Draw(0, 3);
        } while (a == previousHorseIndex);
    } else if (a >= count) {
        // With 40 kinds and level 38, a draw of 41 is redrawn from 34 to 39.
        do {
            a = Draw(count - 6, count - 1);
        } while (a == previousHorseIndex);
    }
    previousHorseIndex = a;
    return CharacterDataContainer::GetCharacterDataAtIndex(a);
}

}  // namespace Kestrune
