#pragma once

#include <map>

#include "tutorial/cutscenes/CharacterInformation.h"
#include "tutorial/cutscenes/StoryCharacters.h"

namespace Kestrune {

// The cast table: every cast id a cutscene may name, what it builds and who speaks for it.
class CutsceneCharacterData {
public:
    enum class AllCharacters {
        MIDNIGHT = 1,
        OBSIDIAN = 2,
        NARCISSE = 3,
        CHRONOS = 4,
        BOOMER = 5,
        CANA = 6,
        MIDNIGHTCUB = 7,
        BOOMERCUB = 8,
        CANACUB = 9,
        SHRIKE = 10,
        KIRIN = 11,
        FREKI = 12,
        BALAM = 13,
        NANOOK = 14,
        GARMR = 15,
        CUB = 20,
        ANTLERCUB = 21,
        WINGEDCUB = 22,
        WOLF = 25,
        ANTLERWOLF = 26,
        WINGEDWOLF = 27,
        RABBIT = 30,
        SHEEP = 31,
        GAZELLE = 32,
        GIRAFFE = 33,
        BULL = 34,
        GRISSLYBEAR = 35,
        DOOMSHROUDWOLF = 36,
        RHINO = 37,
        JAGUAR = 38,
        POLARBEAR = 39,
        CROCODILE = 40,
        ELEPHANT = 41,
        ARCTICWOLF = 42,
        TIGER = 43,
    };

    static const StoryCharacters& character();
    static const std::map<int, CharacterInformation>& Characters();
    // The row of a cast id; none for a number that is not one.
    static const CharacterInformation* Find(int castId);
};

}  // namespace Kestrune
