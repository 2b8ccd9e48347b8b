#pragma once

#include "wolves/roster/CharacterData.h"

namespace Kestrune {

// Picks a catalogue kind near a level for generated wolves, avoiding a repeat at the list's ends.
class RandomHorseDataGenerator {
public:
    static CharacterData& GenerateRandomHorseData(int horseLevel, int globalLevel);

    static int previousHorseIndex;
};

}  // namespace Kestrune
