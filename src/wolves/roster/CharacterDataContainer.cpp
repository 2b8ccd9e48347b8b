/*
 * Keeps the wolf kinds as a constant table and turns it into CharacterData objects when a lookup
 * first needs them. The objects sit in a list in table order, and a map leads from id to object.
 * Ids have gaps, so an id and a list position are not interchangeable. Callers receive references
 * to these shared objects, so a flag set or an event subscribed through one reference is seen
 * through the others. The lookups that return a kind fall back to the first one instead of
 * failing.
 */
#include "wolves/roster/CharacterDataContainer.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>

namespace Kestrune {

namespace {

// The loyalty flag is derived from this value, so 0 cannot serve as a real loyalty level.
constexpr int NO_LOYALTY = 0;  // "-" in the loyalty column: not a loyalty kind
constexpr bool NO = false;
constexpr bool YES = true;

// The table fills these fields by position, so their order must match its columns; swapping two
// fields of the same type would still compile and mix up the values. The array's size must match
// the rows as well: a size too large adds blank rows with id 0 and an empty name, one too small
// does not compile.
struct KindRow {
    int id;
    std::string_view name;
    Rarity rarity;
    int gold;
    int gems;
    int loyaltyLevel;
    // Handed on unchanged as the kind's add delay time.
    float minutes;
    bool quest;
    bool event;
};

using enum Rarity;

// clang-format off
constexpr std::array<KindRow, 46> CATALOGUE{{
    // ID  Name                 Rarity       Gold   Gems  Loyalty      Minutes  Quest Event
    {0,   "Gray Wolf",          Common,      5000,  30,   NO_LOYALTY,  1,       NO,   NO},
    {1,   "Red Wolf",           Common,      5000,  35,   NO_LOYALTY,  1,       NO,   NO},
    {2,   "Black Wolf",         Common,      5000,  35,   NO_LOYALTY,  1,       NO,   NO},
    {3,   "Arctic Wolf",        Common,      5000,  30,   NO_LOYALTY,  1,       NO,   NO},
    {4,   "Tundra Wolf",        Common,      5000,  25,   NO_LOYALTY,  1,       NO,   NO},
    {11,  "Arctic Beauty",      Endangered,  12000, 130,  NO_LOYALTY,  60,      NO,   NO},
    {12,  "Timber Wolf",        Endangered,  12000, 140,  NO_LOYALTY,  60,      NO,   NO},
    {13,  "Night Wolf",         Endangered,  12000, 135,  NO_LOYALTY,  60,      NO,   NO},
    {14,  "King Wolf",          Endangered,  12000, 145,  2,           60,      NO,   NO},
    {15,  "Fire Wolf",          Endangered,  12000, 130,  NO_LOYALTY,  60,      NO,   NO},
    {16,  "Western Warrior",    Endangered,  12000, 130,  NO_LOYALTY,  60,      NO,   NO},
    {17,  "Eastern Warrior",    Endangered,  12000, 145,  NO_LOYALTY,  60,      NO,   NO},
    {18,  "Snow Warrior",       Endangered,  12000, 140,  NO_LOYALTY,  60,      NO,   NO},
    {19,  "Black King",         Endangered,  12000, 140,  1,           60,      NO,   NO},
    {20,  "Majestic Wolf",      Endangered,  12000, 145,  NO_LOYALTY,  60,      NO,   NO},
    {21,  "Fantasy Black",      Mighty,      16000, 250,  NO_LOYALTY,  120,     NO,   NO},
    {22,  "Moonstone Wolf",     Mighty,      16000, 400,  NO_LOYALTY,  120,     NO,   NO},
    {23,  "Warrior Wolf",       Mighty,      16000, 225,  NO_LOYALTY,  120,     NO,   NO},
    {24,  "Aqua Beauty",        Mighty,      16000, 230,  NO_LOYALTY,  120,     NO,   NO},
    {25,  "Majestic Demon",     Mighty,      16000, 210,  4,           120,     NO,   NO},
    {26,  "Lilac King",         Mighty,      16000, 250,  NO_LOYALTY,  120,     NO,   NO},
    {27,  "Black Majestic",     Mighty,      16000, 255,  NO_LOYALTY,  120,     NO,   NO},
    {28,  "Majestic Wolf",      Mighty,      16000, 250,  4,           120,     NO,   NO},
    {31,  "Arctic Viper",       Rare,        21000, 450,  NO_LOYALTY,  360,     NO,   NO},
    {32,  "Blue Feather",       Rare,        21000, 425,  5,           360,     NO,   NO},
    {33,  "Night Viper",        Rare,        21000, 420,  NO_LOYALTY,  360,     NO,   NO},
    {34,  "Moonlight Wolf",     Rare,        21000, 500,  5,           360,     NO,   NO},
    {35,  "Dawn Wolf",          Rare,        21000, 420,  NO_LOYALTY,  360,     NO,   NO},
    {36,  "Lilac Whisper",      Rare,        21000, 600,  NO_LOYALTY,  360,     NO,   NO},
    {37,  "Blue Whisper",       Rare,        21000, 550,  NO_LOYALTY,  240,     NO,   NO},
    {51,  "Inferno Wolf",       Hero,        5000,  400,  NO_LOYALTY,  1,       NO,   YES},
    {52,  "Spirit Wolf",        Hero,        5000,  425,  NO_LOYALTY,  1,       NO,   YES},
    {53,  "Direwolf",           Hero,        5000,  375,  NO_LOYALTY,  1,       NO,   YES},
    {54,  "Savage Wolf",        Hero,        5000,  425,  NO_LOYALTY,  1,       NO,   YES},
    {55,  "Forest Guardian",    Hero,        5000,  450,  NO_LOYALTY,  1,       NO,   YES},
    {56,  "Stormcaller",        Hero,        5000,  450,  NO_LOYALTY,  1,       NO,   YES},
    {57,  "Arctic Ghost",       Hero,        5000,  475,  NO_LOYALTY,  1,       NO,   YES},
    {58,  "Void Wolf",          Hero,        6000,  500,  NO_LOYALTY,  1,       NO,   YES},
    {59,  "Frostwing Wolf",     Hero,        6000,  550,  NO_LOYALTY,  1,       NO,   YES},
    {60,  "Arcane Wolf",        Hero,        6500,  575,  NO_LOYALTY,  1,       NO,   YES},
    {61,  "Skyhunter",          Hero,        6500,  575,  NO_LOYALTY,  1,       NO,   YES},
    {62,  "Emperor Wolf",       Hero,        7000,  650,  NO_LOYALTY,  1,       NO,   YES},
    {71,  "Seraphic Wolf",      Hero,        7000,  650,  NO_LOYALTY,  480,     YES,  NO},
    {101, "Doomshroud Wolf",    Hero,        1500,  150,  NO_LOYALTY,  100,     YES,  NO},
    {102, "Arctic Wolf",        Hero,        1500,  150,  NO_LOYALTY,  100,     YES,  NO},
    {104, "Garmr",              Hero,        1500,  150,  NO_LOYALTY,  100,     YES,  NO},
}};
// clang-format on

struct Catalogue {
    // Owns the kinds. Each is allocated on its own, so it keeps its address while the vector
    // grows; the map's pointers and the references given to callers depend on that.
    std::vector<std::unique_ptr<CharacterData>> characterDataList;
    // Points into the list and owns nothing.
    std::map<int, CharacterData*> characters;

    Catalogue() {
        for (const KindRow& row : CATALOGUE) {
            // Kind 14 has loyalty level 2 and becomes a loyalty kind; kind 0 has 0 and does not.
            characterDataList.push_back(std::make_unique<CharacterData>(
                row.id, row.name, row.rarity, row.gold, row.gems, row.loyaltyLevel != NO_LOYALTY,
                row.loyaltyLevel, row.minutes, row.quest, row.event));
            // Ids must be unique: emplace keeps the first entry, so a second row with the same id
            // would still be counted and found by position, but never by id.
            characters.emplace(row.id, characterDataList.back().get());
        }
    }
};

// A function-local static is built on the first call, and the language lets just one thread build
// it if several arrive together. The objects then last until the program ends.
Catalogue& Get() {
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

CharacterData& CharacterDataContainer::GetCharacterData(int charID) {
    auto& catalogue = Get();
    auto it = catalogue.characters.find(charID);
    // Id 5 falls in the gap between 4 and 11 and yields the first row, Gray Wolf, without any log
    // entry. Ask Contains first where an unknown id matters. The fallback is kind 0 only as long
    // as that row stays at the top of the table.
    return it != catalogue.characters.end() ? *it->second : *catalogue.characterDataList.front();
}

bool CharacterDataContainer::Contains(int charID) {
    return Get().characters.contains(charID);
}

CharacterData& CharacterDataContainer::GetCharacterDataAtIndex(int index) {
    auto& list = Get().characterDataList;
    // Positions are not ids: index 5 is Arctic Beauty, whose id is 11, and index 46 is already
    // outside and yields Gray Wolf. The negative test has to precede the cast, which would turn -1
    // into a huge position.
    if (index < 0 || index >= static_cast<int>(list.size())) return *list.front();
    return *list[static_cast<std::size_t>(index)];
}

// The limit for loops over GetCharacterDataAtIndex, not over ids: there are 46 kinds, yet ids run
// up to 104.
int CharacterDataContainer::GetNumOfCharacters() {
    return static_cast<int>(Get().characterDataList.size());
}

std::vector<int> CharacterDataContainer::GetCharacterIDsByRarity(Rarity rarity) {
    std::vector<int> ids;
    for (const auto& kind : Get().characterDataList) {
        // Event wolves stay in while quest wolves drop out: Hero yields 51 to 62 and leaves out
        // 71, 101, 102 and 104. A rarity without a match gives an empty vector, which callers must
        // allow for before they pick from it.
        if (kind->Rarity() == rarity && !kind->IsQuestWolf()) ids.push_back(kind->ID());
    }
    return ids;
}

CharacterData& CharacterDataContainer::GetLatestUnlockedCharacterData(int) {
    return GetCharacterDataAtIndex(0);
}

CharacterData& CharacterDataContainer::GetCharacterUnlockedAtPlayerLevel(int) {
    return GetCharacterDataAtIndex(0);
}

}  // namespace Kestrune
