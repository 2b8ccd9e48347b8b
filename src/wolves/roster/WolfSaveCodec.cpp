/*
 * Converts a habitat's wolves to parallel arrays in the preferences and back, where entry i of
 * each array belongs to the same wolf. On loading, the kind array sets the number of records, the
 * other arrays are padded to that length, and each record that has a place is repaired and built
 * into a character. Records past the places are carried as raw columns, which the caller hands
 * back to SaveHabitat so that they survive the rewrite. The nine integer columns are matched by
 * position alone, so saving and loading must list them in the same order.
 */
#include "wolves/roster/WolfSaveCodec.h"

#include <algorithm>

#include "abilities/AbilitySet.h"
#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

namespace {

using platform::ArrayPrefs;

// DeleteHabitat walks this list, so a new field array must be added here or it outlives its
// habitat. The ability suffix is absent because its keys also contain a wolf index.
constexpr std::array<std::string_view, 10> FIELD_SUFFIXES = {
    WolfSaveCodec::CHARACTER_ID_SUFFIX, WolfSaveCodec::PERSONALITY_SUFFIX, WolfSaveCodec::NAME_SUFFIX,
    WolfSaveCodec::HEALTH_SUFFIX,       WolfSaveCodec::ATTACK_SUFFIX,      WolfSaveCodec::SPEED_SUFFIX,
    WolfSaveCodec::HUNTING_SUFFIX,      WolfSaveCodec::XP_SUFFIX,          WolfSaveCodec::EVOLUTION_SUFFIX,
    WolfSaveCodec::LIKES_SUFFIX,
};

// A field array as long as the id array: the default fills what the save does not hold.
std::vector<int> FitIntArray(std::vector<int> values, std::size_t n, int defaultValue,
                             const std::string& key) {
    // Only short arrays are changed. With 3 kinds and 2 experience values the third wolf gets the
    // default; a longer array is returned whole, and the loader ignores what lies past n.
    if (values.size() < n) {
        engine::Log::Warning(key + " holds " + std::to_string(values.size()) + " entries for " +
                             std::to_string(n) + " wolves; the missing ones read as " +
                             std::to_string(defaultValue));
        values.resize(n, defaultValue);
    }
    return values;
}

std::vector<std::string> FitStringArray(std::vector<std::string> values, std::size_t n,
                                        const std::string& key) {
    if (values.size() < n) {
        engine::Log::Warning(key + " holds " + std::to_string(values.size()) + " entries for " +
                             std::to_string(n) + " wolves; the missing ones read as empty");
        values.resize(n);
    }
    return values;
}

std::string WolfLabel(int habitatID, int index) {
    return "Wolf " + std::to_string(index) + " of habitat " + std::to_string(habitatID);
}

// Saved ability levels as the set expects them: four slots of 0..3.
std::vector<int> FitAbilityLevels(std::vector<int> levels, int habitatID, int index) {
    // The resize works both ways: 2 saved levels gain two zeros, and 6 lose their last two.
    if (levels.size() != static_cast<std::size_t>(AbilitySet::ABILITIES_PER_CHARACTER)) {
        engine::Log::Warning(WolfLabel(habitatID, index) + " has " + std::to_string(levels.size()) +
                             " saved ability levels instead of 4");
        levels.resize(AbilitySet::ABILITIES_PER_CHARACTER, 0);
    }
    for (int& level : levels) {
        if (level < 0 || level > AbilitySet::MAX_ABILITY_LEVEL) {
            engine::Log::Warning(WolfLabel(habitatID, index) + " has ability level " + std::to_string(level) +
                                 ", outside 0 to 3");
            // A level of 5 becomes 3 and -1 becomes 0, so one bad slot does not cost the wolf its
            // other levels.
            level = std::clamp(level, 0, AbilitySet::MAX_ABILITY_LEVEL);
        }
    }
    return levels;
}

}  // namespace

std::string WolfSaveCodec::FieldKey(int habitatID, std::string_view suffix) {
    return std::string(DATA_PREFIX) + std::to_string(habitatID) + std::string(suffix);
}

// The space keeps the two numbers apart: habitat 1, index 12 gives "1 12" while habitat 11, index
// 2 gives "11 2". Without it both would share one key.
std::string WolfSaveCodec::AbilityLevelsKey(int habitatID, int index) {
    return std::string(DATA_PREFIX) + std::to_string(habitatID) + " " + std::to_string(index) +
           std::string(ABILITY_LEVELS_SUFFIX);
}

// The key comes from the wolf's own ID, while loading looks the levels up by place in the habitat.
// The ID's index must therefore equal the wolf's position in the saved list. A wolf without an ID
// has no key and is skipped.
void WolfSaveCodec::SaveAbilityLevels(const CharacterEntity& wolf) {
    if (!wolf.ID()) return;
    std::vector<int> levels = wolf.GetAbilityLevels();
    ArrayPrefs::SetIntArray(AbilityLevelsKey(wolf.ID()->habitatID, wolf.ID()->index), levels);
}

void WolfSaveCodec::SaveHabitat(int habitatID, const WolfList& list, const RecordsBeyondPlaces* beyond) {
    // With no wolves and no carried records nothing is written, so arrays saved earlier stay as
    // they are; DeleteHabitat is what removes them.
    if (list.empty() && !beyond) return;
    const std::size_t n = list.size();
    std::vector<int> kinds, personalities, health, attack, speed, hunting, xp, evolution, likes;
    std::vector<std::string> names;
    for (auto* column :
         {&kinds, &personalities, &health, &attack, &speed, &hunting, &xp, &evolution, &likes}) {
        column->reserve(n);
    }
    names.reserve(n);
    for (const auto& wolf : list) {
        kinds.push_back(wolf->CharID());
        personalities.push_back(ToInt(wolf->Personality()));
        names.push_back(wolf->name());
        health.push_back(wolf->health());
        attack.push_back(wolf->attack());
        speed.push_back(wolf->speed());
        hunting.push_back(wolf->hunting());
        xp.push_back(wolf->xp());
        evolution.push_back(wolf->evolution());
        likes.push_back(wolf->likes());
        SaveAbilityLevels(*wolf);
    }
    // The carried records go behind the loaded ones, as they were before loading. With 10 places
    // and 12 saved records, 10 wolves plus a tail of 2 make 12 entries in each array again.
    if (beyond) {
        std::size_t column = 0;
        // Slot 0 of the tail is the kind and slot 8 the likes, in the order LoadHabitat filled
        // them. Swapping two columns in just one of these lists would compile and silently mix up,
        // for example, health and attack.
        for (auto* values :
             {&kinds, &personalities, &health, &attack, &speed, &hunting, &xp, &evolution, &likes}) {
            const std::vector<int>& tail = beyond->ints[column++];
            values->insert(values->end(), tail.begin(), tail.end());
        }
        names.insert(names.end(), beyond->names.begin(), beyond->names.end());
    }
    ArrayPrefs::SetIntArray(FieldKey(habitatID, CHARACTER_ID_SUFFIX), kinds);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, PERSONALITY_SUFFIX), personalities);
    // A failed name write is logged and does not stop the remaining arrays from being written.
    if (!ArrayPrefs::SetStringArray(FieldKey(habitatID, NAME_SUFFIX), names)) {
        engine::Log::Error("The wolf names of habitat " + std::to_string(habitatID) + " were not saved");
    }
    ArrayPrefs::SetIntArray(FieldKey(habitatID, HEALTH_SUFFIX), health);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, ATTACK_SUFFIX), attack);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, SPEED_SUFFIX), speed);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, HUNTING_SUFFIX), hunting);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, XP_SUFFIX), xp);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, EVOLUTION_SUFFIX), evolution);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, LIKES_SUFFIX), likes);
    // One flush follows all the arrays, ability levels included. SaveAbilityLevels and the delete
    // methods do not flush themselves, so their callers decide when to do it.
    platform::Prefs::Plain().Flush();
}

void WolfSaveCodec::DeleteHabitat(int habitatID) {
    auto& store = platform::Prefs::Plain();
    for (std::string_view suffix : FIELD_SUFFIXES) store.DeleteKey(FieldKey(habitatID, suffix));
}

void WolfSaveCodec::DeleteAbilityLevels(int habitatID, int index) {
    platform::Prefs::Plain().DeleteKey(AbilityLevelsKey(habitatID, index));
}

// Reads without writing anything back, so a repaired value reaches the save only with the next
// SaveHabitat or SaveAbilityLevels.
std::optional<WolfSaveCodec::HabitatRecords> WolfSaveCodec::LoadHabitat(int h, int maxPlaces) {
    std::vector<int> kinds = ArrayPrefs::GetIntArray(FieldKey(h, CHARACTER_ID_SUFFIX));
    // The kind array alone decides whether the habitat has wolves; if it is empty, the other
    // arrays are not even read.
    if (kinds.empty()) return std::nullopt;
    const std::size_t n = kinds.size();
    const int size = static_cast<int>(n);
    // The default serves twice: it is passed to the reader and then used to pad an array that
    // still comes back short. Afterwards each column has at least n entries, which the unchecked
    // indexing below relies on.
    auto ints = [&](std::string_view suffix, int defaultValue) {
        std::string key = FieldKey(h, suffix);
        return FitIntArray(ArrayPrefs::GetIntArray(key, defaultValue, size), n, defaultValue, key);
    };
    std::vector<int> personalities = ints(PERSONALITY_SUFFIX, ToInt(Personality::Omega));
    std::string nameKey = FieldKey(h, NAME_SUFFIX);
    std::vector<std::string> names =
        FitStringArray(ArrayPrefs::GetStringArray(nameKey, "", size), n, nameKey);
    std::vector<int> health = ints(HEALTH_SUFFIX, 10);
    std::vector<int> attack = ints(ATTACK_SUFFIX, 10);
    std::vector<int> speed = ints(SPEED_SUFFIX, 10);
    std::vector<int> hunting = ints(HUNTING_SUFFIX, 10);
    std::vector<int> xp = ints(XP_SUFFIX, 0);
    std::vector<int> evolution = ints(EVOLUTION_SUFFIX, 0);
    std::vector<int> likes = ints(LIKES_SUFFIX, 0);

    // More records than places is a damaged save: the habitat gets its places, the rest stay saved.
    HabitatRecords records;
    // maxPlaces must not be negative, since the cast would turn it into a huge number and all n
    // records would be loaded.
    const std::size_t places = std::min(n, static_cast<std::size_t>(maxPlaces));
    if (n > places) {
        engine::Log::Warning("Habitat " + std::to_string(h) + " holds " + std::to_string(n) +
                             " wolves but has " + std::to_string(places) + " places; loading the first " +
                             std::to_string(places) + ", the other " + std::to_string(n - places) +
                             " stay in the save unloaded");
        std::size_t column = 0;
        for (auto* values :
             {&kinds, &personalities, &health, &attack, &speed, &hunting, &xp, &evolution, &likes}) {
            // The range stops at n rather than at the end of the vector, because a column may be
            // longer than the kind array. Copying its surplus would make the tails unequal and
            // shift entries on the next save. The values are kept as read, without the repairs
            // made below.
            records.beyond.ints[column++].assign(values->begin() + static_cast<std::ptrdiff_t>(places),
                                                 values->begin() + static_cast<std::ptrdiff_t>(n));
        }
        // Moving these names out is fine because the loop below reads only those before places.
        records.beyond.names.assign(
            std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(places)),
            std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(n)));
    }

    records.wolves.reserve(places);
    for (std::size_t i = 0; i < places; ++i) {
        const int index = static_cast<int>(i);
        std::vector<int> abilityLevels =
            FitAbilityLevels(ArrayPrefs::GetIntArray(AbilityLevelsKey(h, index), 0, 4), h, index);

        if (!CharacterDataContainer::Contains(kinds[i])) {
            engine::Log::Warning(WolfLabel(h, index) + " has unknown kind " + std::to_string(kinds[i]) +
                                 ", loading it as kind 0");
        }
        // An unreadable number gives an empty optional, so the fallback has to be set before the
        // value is dereferenced in the CreateCharacter call.
        auto personality = ToPersonality(personalities[i]);
        if (!personality) {
            engine::Log::Error(WolfLabel(h, index) + " has unknown personality " +
                               std::to_string(personalities[i]) + ", loading it as Omega");
            personality = Personality::Omega;
        }
        int wolfXp = xp[i];
        if (wolfXp < 0) {
            engine::Log::Error(WolfLabel(h, index) + " has negative experience " + std::to_string(wolfXp) +
                               ", loading it as 0");
            wolfXp = 0;
        }
        int stage = evolution[i];
        if (stage < 0 || stage > CharacterEntity::MAX_EVOLUTION_LEVEL) {
            engine::Log::Error(WolfLabel(h, index) + " has evolution " + std::to_string(stage) +
                               ", outside 0 to 3; loading it as " +
                               std::to_string(std::clamp(stage, 0, CharacterEntity::MAX_EVOLUTION_LEVEL)));
            // Clamping keeps the nearest valid stage: 7 loads as 3 and -2 as 0.
            stage = std::clamp(stage, 0, CharacterEntity::MAX_EVOLUTION_LEVEL);
        }
        // The index handed over is also the wolf's position in records.wolves, which keeps its
        // ability key and its array entries in step. The name and levels are moved, so neither may
        // be read after this call.
        records.wolves.push_back(CharacterManager::CreateCharacter(
            h, index, kinds[i], *personality, std::move(names[i]), health[i], attack[i], speed[i], hunting[i],
            wolfXp, stage, likes[i], std::move(abilityLevels)));
    }
    return records;
}

}  // namespace Kestrune
