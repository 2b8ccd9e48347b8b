#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/AbilitySet.h"
#include "abilities/Personality.h"
#include "wolves/roster/Attributes.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/WolfSaveCodec.h"

namespace Kestrune {

// The one store of the player's owned wolves, one list per habitat, loaded from the plain store once
// and written back habitat by habitat after every change (WolfSaveCodec gives the saved form).
class CharacterManager {
public:
    using WolfList = std::vector<std::shared_ptr<CharacterEntity>>;

    static constexpr int ADULT_LEVEL = 6;
    static constexpr int HABITAT_COUNT = 60;  // habitat ids 0..59
    static constexpr int MAX_WOLVES_PER_HABITAT = 4;
    static constexpr int MAX_NAME_UNITS = 255;  // the longest text the name array can hold, in UTF-16 units
    static constexpr int baseHunterHuntingValue = 50;
    static constexpr float chanceOfAlpha = 0.05f;
    static constexpr float chanceOfOmega = 0.05f;
    static constexpr float chanceOfHunter = 0.05f;
    static constexpr float vipChanceOfAlpha = 0.4f;
    static constexpr float vipChanceOfOmega = 0.3f;
    static constexpr float vipChanceOfHunter = 0.1f;

    // Loads every habitat's wolves from the plain store.
    CharacterManager();
    CharacterManager(const CharacterManager&) = delete;
    CharacterManager& operator=(const CharacterManager&) = delete;

    // The owned wolves registered with engine::Service<CharacterManager>, or by default the
    // process's own, created and loaded on first access.
    static CharacterManager& Instance();

    static int AdultLevel() { return ADULT_LEVEL; }

    // None when the habitat has no list or the index is past it.
    std::shared_ptr<CharacterEntity> GetCharacter(const CharEntityID& id) const;
    bool HasCharacterWithID(const CharEntityID& id) const { return GetCharacter(id) != nullptr; }
    // The habitat's live list, or an empty list when it holds no wolves.
    const WolfList& GetCharactersInHabitat(int habitatID) const;
    bool HabitatNotFull(int habitatID) const {
        return GetCharactersInHabitat(habitatID).size() < static_cast<std::size_t>(MAX_WOLVES_PER_HABITAT);
    }
    // Kind id of the habitat's first wolf; -1 when it holds none.
    int GetCharacterTypeInHabitat(int habitatID) const;
    // Every wolf, habitat lists in the store's order.
    WolfList GetAllCharacters() const;
    int GetNumberOfCharacters() const { return static_cast<int>(GetAllCharacters().size()); }
    // The first wolf of habitat 0; when habitat 0 is empty, the first owned wolf anywhere; none when the
    // player owns no wolf.
    std::shared_ptr<CharacterEntity> GetFirstChar() const;
    // The first wolf at level 5 or lower, else GetFirstChar.
    std::shared_ptr<CharacterEntity> GetFirstCub() const;

    // Creates and saves a wolf at the next index of the habitat. Callers check the habitat's limit and
    // kind first. None, with a log line, for a habitat, evolution or level outside the game's ranges.
    std::shared_ptr<CharacterEntity> AddNewCharacter(int habitatID, CharacterData& kind, int evolution,
                                                     std::string_view name,
                                                     std::optional<Kestrune::Personality> personality,
                                                     int newCharLevel);

    static Kestrune::Personality GetRandomPersonality();
    // The personality a unit roll in [0, 1] gives with the normal or the VIP odds.
    static Kestrune::Personality PersonalityForRoll(float roll, bool vip);
    static Kestrune::Personality GetRandomPersonalityIfNull(std::optional<Kestrune::Personality> personality);
    static Kestrune::Attributes CreateNewCharacterAttributes(int level);
    static Kestrune::AbilitySet CreateAbilitySet(int kindID, Kestrune::Personality personality,
                                                 std::optional<std::vector<int>> abilityLevels,
                                                 int characterLevel);
    static std::shared_ptr<CharacterEntity> CreateCharacter(int habitatID, int index, int kindID,
                                                            Kestrune::Personality personality,
                                                            std::string name, int health, int attack,
                                                            int speed, int hunting, int xp, int evolution,
                                                            int likes,
                                                            std::optional<std::vector<int>> abilityLevels);

    // Puts the wolf at its index and saves its habitat; nothing when its id names no stored slot.
    void SaveCharacter(const std::shared_ptr<CharacterEntity>& wolf);
    void SaveHabitatCharacters(int habitatID, const WolfList& list);
    // False, changing nothing, for an empty or blank name, a name too long to save, text that is not
    // valid UTF-8, or an unknown wolf.
    bool ChangeCharacterName(const CharEntityID& id, std::string_view name);
    // Removes the wolf and renumbers the rest from 0; the removed wolf's id is left with index -1.
    void RemoveCharacterInHabitat(const CharEntityID& id);
    void OnCharacterLevelUp(const std::shared_ptr<CharacterEntity>& wolf, int newLevel);
    // Empties the store in memory only (the full reset has already deleted the keys).
    void ClearCachedCharacterData();

private:
    using RecordsBeyondPlaces = WolfSaveCodec::RecordsBeyondPlaces;
    struct HabitatSlot {
        int habitatID = -1;
        WolfList wolves;
        bool used = false;
        RecordsBeyondPlaces beyond;
    };

    void LoadCharacters();
    WolfList* FindList(int habitatID);
    const WolfList* FindList(int habitatID) const;
    // A new list takes the place of the most recently dropped one, else it goes last.
    void StoreList(int habitatID, WolfList list);
    void DropList(int habitatID);
    const RecordsBeyondPlaces* BeyondPlaces(int habitatID) const;

    std::vector<HabitatSlot> slots_;
    std::vector<std::size_t> freeSlots_;
};

}  // namespace Kestrune
