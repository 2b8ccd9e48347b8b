#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

// The saved form of the owned wolves: one array per field and habitat ("WolfData_3_XP"), in the order of
// the habitat's places, and one ability-level array per wolf ("WolfData_3 0_AbilityLevels"). Reading
// repairs what a damaged save holds, with a log line for each repair; nothing here decides which wolves
// the player owns.
class WolfSaveCodec {
public:
    using WolfList = std::vector<std::shared_ptr<CharacterEntity>>;

    static constexpr std::string_view DATA_PREFIX = "WolfData_";
    static constexpr std::string_view CHARACTER_ID_SUFFIX = "_CharacterID";
    static constexpr std::string_view PERSONALITY_SUFFIX = "_Personality";
    static constexpr std::string_view NAME_SUFFIX = "_Name";
    static constexpr std::string_view HEALTH_SUFFIX = "_Health";
    static constexpr std::string_view ATTACK_SUFFIX = "_Attack";
    static constexpr std::string_view SPEED_SUFFIX = "_Speed";
    static constexpr std::string_view HUNTING_SUFFIX = "_Hunting";
    static constexpr std::string_view XP_SUFFIX = "_XP";
    static constexpr std::string_view EVOLUTION_SUFFIX = "_Evolution";
    static constexpr std::string_view LIKES_SUFFIX = "_Likes";
    static constexpr std::string_view ABILITY_LEVELS_SUFFIX = "_AbilityLevels";

    // Saved records past a habitat's places: never loaded, written back behind the loaded wolves so
    // the save keeps them. Columns in the order SaveHabitat writes them.
    struct RecordsBeyondPlaces {
        std::array<std::vector<int>, 9> ints;
        std::vector<std::string> names;
        bool Empty() const { return names.empty(); }
    };
    struct HabitatRecords {
        WolfList wolves;
        RecordsBeyondPlaces beyond;
    };

    static std::string FieldKey(int habitatID, std::string_view suffix);
    static std::string AbilityLevelsKey(int habitatID, int index);

    // The habitat's saved wolves, at most `places` of them loaded; none when it holds no saved wolf.
    static std::optional<HabitatRecords> LoadHabitat(int habitatID, int places);
    // Writes every field array of the habitat (the records beyond its places last) and flushes.
    static void SaveHabitat(int habitatID, const WolfList& list, const RecordsBeyondPlaces* beyond);
    static void SaveAbilityLevels(const CharacterEntity& wolf);
    // Deletes the habitat's field arrays (its wolves' ability arrays go one by one).
    static void DeleteHabitat(int habitatID);
    static void DeleteAbilityLevels(int habitatID, int index);
};

}  // namespace Kestrune
