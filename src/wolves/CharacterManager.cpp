/*
 * Keeps the player's wolves in memory, one list per habitat, and writes a habitat's whole list to
 * the preference store after a change. The first Instance() call loads the save; after that
 * lookups read memory alone, while adding, renaming, levelling and removing change the list and
 * then update the store. A wolf's id is its habitat and its position in that list, so positions
 * must stay dense and a removal renumbers the wolves behind it. Saved fields lie in parallel
 * arrays joined by position, and records beyond a habitat's places are kept aside and appended at
 * each save.
 */
#include "wolves/CharacterManager.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "abilities/AbilityResource.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/Utf8.h"
#include "wolves/CharacterDataContainer.h"
#include "wolves/DifficultyCurves.h"
#include "wolves/StoreStandIns.h"

namespace Kestrune {

namespace {

bool PlayerIsVip() {
    return StoreStandIns::Instance().IsVip();
}

using platform::utf8::Utf16Length;

bool IsBlank(std::string_view text) {
    // Steps by whole code points, so white space outside ASCII counts too. An empty text gives
    // true.
    for (std::size_t at = 0; at < text.size();) {
        const platform::utf8::CodePoint cp = platform::utf8::Next(text, at);
        if (!platform::utf8::IsWhiteSpace(cp.value)) return false;
        at += cp.bytes;
    }
    return true;
}

// The longest whole-character front of the text that the name array can hold.
std::string CapName(std::string_view name) {
    // The limit counts UTF-16 units while the text is UTF-8, so the byte length cannot be compared
    // with it: a typical emoji takes four bytes but two units.
    const std::size_t bytes =
        platform::utf8::FrontBytesWithin(name, static_cast<std::size_t>(CharacterManager::MAX_NAME_UNITS));
    if (bytes < name.size()) {
        engine::Log::Warning("Wolf name longer than " + std::to_string(CharacterManager::MAX_NAME_UNITS) +
                             " characters was shortened");
    }
    return std::string(name.substr(0, bytes));
}

// A field array as long as the id array: the default fills what the save does not hold.
std::vector<int> FitIntArray(std::vector<int> values, std::size_t n, int defaultValue,
                             const std::string& key) {
    // Only a short array is changed: with n 3 and a default of 10, {7} becomes {7, 10, 10}. A
    // longer one is returned whole, so callers must read just its first n entries.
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
    // The length is put right before the values: {1, 5} becomes {1, 5, 0, 0} and then {1, 3, 0,
    // 0}, while a list of six loses its last two.
    if (levels.size() != static_cast<std::size_t>(AbilitySet::ABILITIES_PER_CHARACTER)) {
        engine::Log::Warning(WolfLabel(habitatID, index) + " has " + std::to_string(levels.size()) +
                             " saved ability levels instead of 4");
        levels.resize(AbilitySet::ABILITIES_PER_CHARACTER, 0);
    }
    for (int& level : levels) {
        if (level < 0 || level > AbilitySet::MAX_ABILITY_LEVEL) {
            engine::Log::Warning(WolfLabel(habitatID, index) + " has ability level " + std::to_string(level) +
                                 ", outside 0 to 3");
            level = std::clamp(level, 0, AbilitySet::MAX_ABILITY_LEVEL);
        }
    }
    return levels;
}

}  // namespace

CharacterManager::CharacterManager() {
    LoadCharacters();
}

CharacterManager& CharacterManager::Instance() {
    // Nothing that LoadCharacters reaches may call Instance(), because entering a static's
    // initialiser again while it still runs is undefined behaviour.
    static CharacterManager instance;
    return instance;
}

std::string CharacterManager::FieldKey(int habitatID, std::string_view suffix) {
    // Existing saves are found by this exact text, so changing the prefix, a suffix or the number
    // format would leave them unread.
    return std::string(DATA_PREFIX) + std::to_string(habitatID) + std::string(suffix);
}

std::string CharacterManager::AbilityLevelsKey(int habitatID, int index) {
    // The space keeps the two numbers apart: without it wolf 12 of habitat 1 and wolf 2 of habitat
    // 11 would both give 112.
    return std::string(DATA_PREFIX) + std::to_string(habitatID) + " " + std::to_string(index) +
           std::string(ABILITY_LEVELS_SUFFIX);
}

// ---- The habitat lists, in the order a keyed table with reused slots gives -------------------------

CharacterManager::WolfList* CharacterManager::FindList(int habitatID) {
    // The pointer returned leads into slots_, so it may dangle once StoreList appends a slot or
    // the cache is cleared.
    for (auto& slot : slots_) {
        if (slot.used && slot.habitatID == habitatID) return &slot.wolves;
    }
    return nullptr;
}

const CharacterManager::WolfList* CharacterManager::FindList(int habitatID) const {
    // The shared search changes nothing, and its result becomes a pointer to const again on
    // return.
    return const_cast<CharacterManager*>(this)->FindList(habitatID);
}

void CharacterManager::StoreList(int habitatID, WolfList list) {
    // A habitat already stored gets new wolves only; its records beyond the places stay in the
    // slot, where the next save finds them.
    if (WolfList* existing = FindList(habitatID)) {
        *existing = std::move(list);
        return;
    }
    if (!freeSlots_.empty()) {
        // The slot freed last is filled first. With habitats 0, 1 and 2 stored, dropping 1 and
        // then storing 5 gives the order 0, 5, 2, which GetAllCharacters follows.
        HabitatSlot& slot = slots_[freeSlots_.back()];
        freeSlots_.pop_back();
        slot = {habitatID, std::move(list), true};
        return;
    }
    slots_.push_back({habitatID, std::move(list), true});
}

void CharacterManager::DropList(int habitatID) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used && slots_[i].habitatID == habitatID) {
            // Reset in place instead of erased: erasing would shift the later slots and make the
            // numbers in freeSlots_ point at the wrong ones.
            slots_[i] = {};
            freeSlots_.push_back(i);
            return;
        }
    }
}

void CharacterManager::ClearCachedCharacterData() {
    slots_.clear();
    // Must be emptied together with slots_, or StoreList would take a leftover number and write
    // past the end of the vector.
    freeSlots_.clear();
}

// ---- Lookups ---------------------------------------------------------------------------------------

std::shared_ptr<CharacterEntity> CharacterManager::GetCharacter(const CharEntityID& id) const {
    const WolfList* list = FindList(id.habitatID);
    // The range check also turns away index -1, which the id of a removed wolf carries.
    if (!list || id.index < 0 || id.index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(id.index)];
}

// The result refers to the live list, so adding or removing wolves can change or invalidate it;
// copy it to keep it across such calls. An unknown habitat gives a shared empty list.
const CharacterManager::WolfList& CharacterManager::GetCharactersInHabitat(int habitatID) const {
    static const WolfList empty;
    const WolfList* list = FindList(habitatID);
    return list ? *list : empty;
}

int CharacterManager::GetCharacterTypeInHabitat(int habitatID) const {
    const WolfList* list = FindList(habitatID);
    // The first wolf's kind answers for the whole habitat; -1 means that it holds no wolves.
    return list && !list->empty() ? list->front()->CharID() : -1;
}

CharacterManager::WolfList CharacterManager::GetAllCharacters() const {
    // The list is new but the wolves are shared, so a change made through it reaches the stored
    // wolf.
    WolfList all;
    for (const auto& slot : slots_) {
        if (slot.used) all.insert(all.end(), slot.wolves.begin(), slot.wolves.end());
    }
    return all;
}

std::shared_ptr<CharacterEntity> CharacterManager::GetFirstChar() const {
    const WolfList& home = GetCharactersInHabitat(0);
    if (!home.empty()) return home.front();
    // Habitat 0 can lose its wolves while others still hold some; callers need a wolf then too.
    WolfList all = GetAllCharacters();
    return all.empty() ? nullptr : all.front();
}

std::shared_ptr<CharacterEntity> CharacterManager::GetFirstCub() const {
    // The first wolf of level 5 or less in slot order wins, not the one with the lowest level.
    // Null comes back only when there are no wolves at all.
    for (const auto& wolf : GetAllCharacters()) {
        if (wolf->Level() <= 5) return wolf;
    }
    return GetFirstChar();
}

// ---- Creation --------------------------------------------------------------------------------------

Personality CharacterManager::PersonalityForRoll(float roll, bool vip) {
    const float alpha = vip ? vipChanceOfAlpha : chanceOfAlpha;
    const float omega = vip ? vipChanceOfOmega : chanceOfOmega;
    const float hunter = vip ? vipChanceOfHunter : chanceOfHunter;
    // Running sums in single precision: the VIP middle threshold is one float step above 0.7.
    const float alphaLimit = alpha;
    const float omegaLimit = alphaLimit + omega;
    const float hunterLimit = omegaLimit + hunter;
    // A roll equal to a limit still belongs to that limit's personality, and Beta takes whatever
    // lies above the last sum. If all three shares were 0.25, a roll of 0.5 would give Omega and
    // 0.8 Beta.
    if (roll <= alphaLimit) return Personality::Alpha;
    if (roll <= omegaLimit) return Personality::Omega;
    if (roll <= hunterLimit) return Personality::Hunter;
    return Personality::Beta;
}

Personality CharacterManager::GetRandomPersonality() {
    return PersonalityForRoll(engine::Random::Shared().Value(), PlayerIsVip());
}

Personality CharacterManager::GetRandomPersonalityIfNull(std::optional<Kestrune::Personality> personality) {
    return personality ? *personality : GetRandomPersonality();
}

Attributes CharacterManager::CreateNewCharacterAttributes(int level) {
    return Kestrune::Attributes(level);
}

AbilitySet CharacterManager::CreateAbilitySet(int kindID, Kestrune::Personality personality,
                                              std::optional<std::vector<int>> abilityLevels,
                                              int characterLevel) {
    // A new wolf comes here without saved levels but with its real level; a loaded one brings its
    // saved levels and a level of 1.
    return Kestrune::AbilitySet(AbilityResource::GetAbilitiesForWolf(kindID, personality),
                                std::move(abilityLevels), characterLevel);
}

std::shared_ptr<CharacterEntity> CharacterManager::CreateCharacter(
    int habitatID, int index, int kindID, Kestrune::Personality personality, std::string name, int health,
    int attack, int speed, int hunting, int xp, int evolution, int likes,
    std::optional<std::vector<int>> abilityLevels) {
    CharacterData& kind = CharacterDataContainer::GetCharacterData(kindID);
    // The abilities are picked by kind.ID() and not by kindID, so they fit the record the
    // container returned even if that is not the kind asked for.
    return std::make_shared<CharacterEntity>(
        std::make_shared<CharEntityID>(habitatID, index), kind, personality, evolution, std::move(name), xp,
        likes, Kestrune::Attributes(health, attack, speed, hunting),
        CreateAbilitySet(kind.ID(), personality, std::move(abilityLevels), 1));
}

std::shared_ptr<CharacterEntity> CharacterManager::AddNewCharacter(
    int habitatID, CharacterData& kind, int evolution, std::string_view name,
    std::optional<Kestrune::Personality> personality, int newCharLevel) {
    // A wolf outside these ranges could be saved but never loaded again, or would index past the tables.
    if (habitatID < 0 || habitatID >= HABITAT_COUNT) {
        engine::Log::Error("No habitat " + std::to_string(habitatID) + " to add a wolf to");
        return nullptr;
    }
    if (evolution < 0 || evolution > CharacterEntity::MAX_EVOLUTION_LEVEL) {
        engine::Log::Error("Cannot add a wolf of evolution " + std::to_string(evolution));
        return nullptr;
    }
    if (newCharLevel < 1 || newCharLevel > DifficultyCurves::MAX_WOLF_LEVEL) {
        engine::Log::Error("Cannot add a wolf at level " + std::to_string(newCharLevel));
        return nullptr;
    }

    // This is a copy, so the stored list stays untouched until the new wolf is complete.
    WolfList list = GetCharactersInHabitat(habitatID);
    // The new wolf goes at the end: with wolves at 0 to 2 it gets index 3, and nobody else's id
    // changes.
    const int index = static_cast<int>(list.size());
    const Kestrune::Personality chosen = GetRandomPersonalityIfNull(personality);

    // Growth is drawn once per level, the first included, so a level 3 wolf gets three draws on
    // top of each base value.
    Kestrune::Attributes attributes = CreateNewCharacterAttributes(newCharLevel);
    // Replaces the drawn value whatever the level, so it has to come after the draws.
    if (chosen == Personality::Hunter) attributes.Hunting = baseHunterHuntingValue;

    // Level 1 reads entry 0. The lower bound checked above keeps the subtraction from giving -1,
    // which would turn into a huge unsigned index.
    const int xp = DifficultyCurves::WolfXPandLevelCurve[static_cast<std::size_t>(newCharLevel - 1)];
    auto wolf = std::make_shared<CharacterEntity>(
        std::make_shared<CharEntityID>(habitatID, index), kind, chosen, evolution, CapName(name), xp, 0,
        attributes, CreateAbilitySet(kind.ID(), chosen, std::nullopt, newCharLevel));
    list.push_back(wolf);
    // Passed as a copy, because the save below still reads the local list.
    StoreList(habitatID, list);
    SaveHabitatCharacters(habitatID, list);
    return wolf;
}

// ---- Changes and saving ------------------------------------------------------------------------------

void CharacterManager::SaveCharacter(const std::shared_ptr<CharacterEntity>& wolf) {
    if (!wolf || !wolf->ID()) return;
    const CharEntityID& id = *wolf->ID();
    WolfList* list = FindList(id.habitatID);
    if (!list || id.index < 0 || id.index >= static_cast<int>(list->size())) return;
    (*list)[static_cast<std::size_t>(id.index)] = wolf;
    // One changed wolf rewrites its whole habitat, since each field is saved as a single array
    // over all the wolves there.
    SaveHabitatCharacters(id.habitatID, *list);
}

void CharacterManager::SaveAbilityList(const CharacterEntity& wolf) {
    if (!wolf.ID()) return;
    std::vector<int> levels = wolf.GetAbilityLevels();
    // Not flushed here; SaveHabitatCharacters calls this once per wolf and flushes after its last
    // array.
    platform::ArrayPrefs::SetIntArray(AbilityLevelsKey(wolf.ID()->habitatID, wolf.ID()->index), levels);
}

const CharacterManager::RecordsBeyondPlaces* CharacterManager::BeyondPlaces(int habitatID) const {
    for (const auto& slot : slots_) {
        // Null stands both for a habitat without a slot and for one without extra records, so
        // callers need a single test.
        if (slot.used && slot.habitatID == habitatID) return slot.beyond.Empty() ? nullptr : &slot.beyond;
    }
    return nullptr;
}

void CharacterManager::SaveHabitatCharacters(int habitatID, const WolfList& list) {
    const RecordsBeyondPlaces* beyond = BeyondPlaces(habitatID);
    // An empty habitat writes nothing, so its old arrays would remain; RemoveCharacterInHabitat
    // therefore deletes the keys itself when the last wolf goes.
    if (list.empty() && !beyond) return;
    const std::size_t n = list.size();
    std::vector<int> kinds, personalities, health, attack, speed, hunting, xp, evolution, likes;
    std::vector<std::string> names;
    for (auto* column :
         {&kinds, &personalities, &health, &attack, &speed, &hunting, &xp, &evolution, &likes}) {
        column->reserve(n);
    }
    names.reserve(n);
    // Each wolf adds one entry to every column, so entry i of each array describes the same wolf.
    // Entries are used without a null test, so the lists must not hold null.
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
        SaveAbilityList(*wolf);
    }
    if (beyond) {
        // Tails are matched to columns by position alone, so this order must equal the one in
        // LoadCharacters that filled them. Swapping two names in one place only would, for
        // instance, append attack values to speed.
        std::size_t column = 0;
        for (auto* values :
             {&kinds, &personalities, &health, &attack, &speed, &hunting, &xp, &evolution, &likes}) {
            const std::vector<int>& tail = beyond->ints[column++];
            values->insert(values->end(), tail.begin(), tail.end());
        }
        names.insert(names.end(), beyond->names.begin(), beyond->names.end());
    }
    using platform::ArrayPrefs;
    // The length of this array tells LoadCharacters how many records the habitat has.
    ArrayPrefs::SetIntArray(FieldKey(habitatID, CHARACTER_ID_SUFFIX), kinds);
    ArrayPrefs::SetIntArray(FieldKey(habitatID, PERSONALITY_SUFFIX), personalities);
    // A failure is logged, and the remaining fields are still written.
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
    platform::Prefs::Plain().Flush();
}

bool CharacterManager::ChangeCharacterName(const CharEntityID& id, std::string_view name) {
    if (name.empty() || IsBlank(name)) return false;
    auto wolf = GetCharacter(id);
    if (!wolf) return false;
    // Tested before the units are counted and before the text can reach the save.
    if (!platform::utf8::IsWellFormed(name)) {
        engine::Log::Warning("Wolf name refused: not valid UTF-8 text");
        return false;
    }
    // A rename that is too long is refused and the old name stays, whereas AddNewCharacter
    // shortens the name and carries on.
    if (Utf16Length(name) > static_cast<std::size_t>(MAX_NAME_UNITS)) {
        engine::Log::Warning("Wolf name refused: longer than " + std::to_string(MAX_NAME_UNITS) +
                             " characters");
        return false;
    }
    wolf->SetName(std::string(name));
    SaveCharacter(wolf);
    return true;
}

void CharacterManager::RemoveCharacterInHabitat(const CharEntityID& id) {
    const int habitatID = id.habitatID;
    const int removedIndex = id.index;  // `id` may be the removed wolf's own id, renumbered below
    WolfList* list = FindList(habitatID);
    if (!list || removedIndex < 0 || removedIndex >= static_cast<int>(list->size())) return;

    // The removed record keeps its habitat but no index, so a late save of it (a level-up or a like that
    // arrives after a sale) cannot overwrite the wolf that moved into its place.
    (*list)[static_cast<std::size_t>(removedIndex)]->ID()->index = -1;
    list->erase(list->begin() + removedIndex);
    // Closes the gap: of wolves A, B and C, removing index 1 leaves A at 0 and turns C from 2 into
    // 1. The id is changed in place, so whoever holds the wolf sees its new number.
    for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->ID()->index = static_cast<int>(i);

    auto& store = platform::Prefs::Plain();
    // If another wolf has moved into this place, the save below writes that wolf's levels under
    // the same key.
    store.DeleteKey(AbilityLevelsKey(habitatID, removedIndex));
    // Records beyond the places keep the habitat's arrays in use even after its last loaded wolf
    // goes; the save then writes those records alone.
    if (!list->empty() || BeyondPlaces(habitatID)) {
        SaveHabitatCharacters(habitatID, *list);
        return;
    }
    // These are the suffixes SaveHabitatCharacters writes. A new field must be added here too, or
    // its array would outlive the habitat's last wolf.
    for (std::string_view suffix :
         {CHARACTER_ID_SUFFIX, PERSONALITY_SUFFIX, NAME_SUFFIX, HEALTH_SUFFIX, ATTACK_SUFFIX, SPEED_SUFFIX,
          HUNTING_SUFFIX, XP_SUFFIX, EVOLUTION_SUFFIX, LIKES_SUFFIX}) {
        store.DeleteKey(FieldKey(habitatID, suffix));
    }
    DropList(habitatID);
    // Like every other change, the deletion is made durable at once.
    store.Flush();
}

void CharacterManager::OnCharacterLevelUp(const std::shared_ptr<CharacterEntity>& wolf, int newLevel) {
    if (!wolf) return;
    // The wolf itself levels up even when SaveCharacter then finds no place for it and writes
    // nothing.
    wolf->LevelUpCharacter(newLevel);
    SaveCharacter(wolf);
}

// ---- Load ------------------------------------------------------------------------------------------

void CharacterManager::LoadCharacters() {
    using platform::ArrayPrefs;
    // Starting empty and filling in habitat order puts the slots in rising habitat order, and a
    // repeated load keeps no habitat that the save no longer holds.
    ClearCachedCharacterData();
    for (int h = 0; h < HABITAT_COUNT; ++h) {
        std::vector<int> kinds = ArrayPrefs::GetIntArray(FieldKey(h, CHARACTER_ID_SUFFIX));
        // The kinds array decides whether a habitat has wolves; when it is empty the other arrays
        // are not read and no slot is made.
        if (kinds.empty()) continue;
        const std::size_t n = kinds.size();
        const int size = static_cast<int>(n);
        auto ints = [&](std::string_view suffix, int defaultValue) {
            std::string key = FieldKey(h, suffix);
            // The read is given the default and the wanted length, and FitIntArray fills what
            // still comes back short.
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
        RecordsBeyondPlaces beyond;
        const std::size_t places = std::min(n, static_cast<std::size_t>(MAX_WOLVES_PER_HABITAT));
        if (n > places) {
            engine::Log::Warning("Habitat " + std::to_string(h) + " holds " + std::to_string(n) +
                                 " wolves but has " + std::to_string(places) + " places; loading the first " +
                                 std::to_string(places) + ", the other " + std::to_string(n - places) +
                                 " stay in the save unloaded");
            // With 7 records and 5 places, entries 5 and 6 of each column go into the tails.
            std::size_t column = 0;
            for (auto* values :
                 {&kinds, &personalities, &health, &attack, &speed, &hunting, &xp, &evolution, &likes}) {
                // The range ends at n and not at end(), since a field array may be longer than the
                // kinds array.
                beyond.ints[column++].assign(values->begin() + static_cast<std::ptrdiff_t>(places),
                                             values->begin() + static_cast<std::ptrdiff_t>(n));
            }
            // The moved names are left in an unspecified state; the loop below stops at places and
            // does not read them.
            beyond.names.assign(std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(places)),
                                std::make_move_iterator(names.begin() + static_cast<std::ptrdiff_t>(n)));
        }

        WolfList list;
        list.reserve(places);
        for (std::size_t i = 0; i < places; ++i) {
            const int index = static_cast<int>(i);
            // Ability levels have a key for each wolf instead of a place in the field arrays, so
            // they are read one wolf at a time.
            std::vector<int> abilityLevels =
                FitAbilityLevels(ArrayPrefs::GetIntArray(AbilityLevelsKey(h, index), 0, 4), h, index);

            // This only reports: the number goes on unchanged to CreateCharacter, whose lookup
            // supplies the kind.
            if (!CharacterDataContainer::Contains(kinds[i])) {
                engine::Log::Warning(WolfLabel(h, index) + " has unknown kind " + std::to_string(kinds[i]) +
                                     ", loading it as kind 0");
            }
            auto personality = ToPersonality(personalities[i]);
            if (!personality) {
                engine::Log::Error(WolfLabel(h, index) + " has unknown personality " +
                                   std::to_string(personalities[i]) + ", loading it as Omega");
                personality = Personality::Omega;
            }
            int wolfXp = xp[i];
            if (wolfXp < 0) {
                engine::Log::Error(WolfLabel(h, index) + " has negative experience " +
                                   std::to_string(wolfXp) + ", loading it as 0");
                wolfXp = 0;
            }
            int stage = evolution[i];
            // A stage of 7 loads as 3 and -1 as 0. As with the other repairs, the stored value
            // stays until the habitat is next saved.
            if (stage < 0 || stage > CharacterEntity::MAX_EVOLUTION_LEVEL) {
                engine::Log::Error(
                    WolfLabel(h, index) + " has evolution " + std::to_string(stage) +
                    ", outside 0 to 3; loading it as " +
                    std::to_string(std::clamp(stage, 0, CharacterEntity::MAX_EVOLUTION_LEVEL)));
                stage = std::clamp(stage, 0, CharacterEntity::MAX_EVOLUTION_LEVEL);
            }
            list.push_back(CreateCharacter(h, index, kinds[i], *personality, std::move(names[i]), health[i],
                                           attack[i], speed[i], hunting[i], wolfXp, stage, likes[i],
                                           std::move(abilityLevels)));
        }
        // The slot has to exist before the tails can be attached, because StoreList takes wolves
        // only.
        StoreList(h, std::move(list));
        if (!beyond.Empty())
            for (auto& slot : slots_)
                if (slot.used && slot.habitatID == h) slot.beyond = std::move(beyond);
    }
}

}  // namespace Kestrune
