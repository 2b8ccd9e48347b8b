/*
 * Maps the cast ids used in cutscene files to what is built for them and who speaks. The speakers
 * and the table are function statics built on first use, the table from the speakers, and lookups
 * go through Find.
 */
#include "tutorial/cutscenes/CutsceneCharacterData.h"

namespace Kestrune {

namespace {
using P = Personality;
using A = AnimalType;
using Y = PreyType;

// Rows keep pointers into c, so c must outlive the table. The ids are stored in authored files and
// must keep their meaning; gaps are allowed. Of two rows with the same id the map would keep only
// one. A null speaker makes a silent actor: id 10 is a tiger that talks, id 43 one that cannot be
// given a line.
std::map<int, CharacterInformation> BuildTable(const StoryCharacters& c) {
    auto wolf = [](int kind, int level, P personality, const Dialogue::Character* speaker) {
        return CharacterInformation(kind, level, personality, speaker, false);
    };
    auto animal = [](A type, const Dialogue::Character* speaker) {
        return CharacterInformation(type, Y::Null, speaker, P::Beta);
    };
    auto prey = [](Y type) { return CharacterInformation(A::Null, type, nullptr, P::Beta); };
    return {
        {1, wolf(0, 6, P::Alpha, &c.Midnight)},
        {2, wolf(27, 30, P::Alpha, &c.Obsidian)},
        {3, wolf(11, 30, P::Beta, &c.Narcisse)},
        {4, wolf(19, 30, P::Beta, &c.Chronos)},
        {5, wolf(18, 6, P::Beta, &c.Boomer)},
        {6, wolf(15, 6, P::Beta, &c.Cana)},
        {7, wolf(0, 5, P::Alpha, &c.Midnight)},
        {8, wolf(18, 5, P::Beta, &c.Boomer)},
        {9, wolf(15, 5, P::Beta, &c.Cana)},
        {10, animal(A::Tiger, &c.Shrike)},
        {11, animal(A::Tiger, &c.Kirin)},
        {12, wolf(25, 30, P::Alpha, &c.Freki)},
        {13, animal(A::Jaguar, &c.Balam)},
        {14, animal(A::PolarBear, &c.Nanook)},
        {15, wolf(104, 30, P::Alpha, &c.Garmr)},
        {20, wolf(0, 5, P::Beta, nullptr)},
        {21, wolf(14, 5, P::Beta, nullptr)},
        {22, wolf(33, 5, P::Beta, nullptr)},
        {25, wolf(0, 6, P::Beta, nullptr)},
        {26, wolf(19, 6, P::Beta, nullptr)},
        {27, wolf(33, 6, P::Beta, nullptr)},
        {30, prey(Y::Rabbit)},
        {31, prey(Y::Sheep)},
        {32, prey(Y::Gazelle)},
        {33, prey(Y::Giraffe)},
        {34, animal(A::Bull, nullptr)},
        {35, animal(A::GrisslyBear, nullptr)},
        {36, animal(A::DoomshroudWolf, nullptr)},
        {37, animal(A::Rhino, nullptr)},
        {38, animal(A::Jaguar, nullptr)},
        {39, animal(A::PolarBear, nullptr)},
        {40, animal(A::Crocodile, nullptr)},
        {41, animal(A::Elephant, nullptr)},
        {42, animal(A::ArcticWolf, nullptr)},
        {43, animal(A::Tiger, nullptr)},
    };
}
}  // namespace

const StoryCharacters& CutsceneCharacterData::character() {
    static const StoryCharacters speakers;
    return speakers;
}

// Calling character() here completes the speakers before the table, so they are also destroyed
// after it and the row pointers hold.
const std::map<int, CharacterInformation>& CutsceneCharacterData::Characters() {
    static const std::map<int, CharacterInformation> table = BuildTable(character());
    return table;
}

// The pointer refers to the shared table and stays valid while it lives; callers that need another
// level must copy the row.
const CharacterInformation* CutsceneCharacterData::Find(int castId) {
    const auto& table = Characters();
    const auto it = table.find(castId);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace Kestrune
