/*
 * Keeps the player's wolves in memory, one slot per habitat, and hands a habitat's whole list to
 * WolfSaveCodec whenever one of its wolves is added, renamed, levelled up or removed. Construction
 * fills the slots from the saved records; lookups then go from habitat id to slot, and from wolf
 * index to place in the list. The rule that ties it together is that a stored wolf's id index
 * equals its position, so adding takes the next position and removal renumbers the rest. Wolves
 * are shared pointers, so callers change the stored objects themselves and must then call
 * SaveCharacter to keep the change.
 */
#include "wolves/roster/CharacterManager.h"

#include <algorithm>

#include "abilities/AbilityResource.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "platform/PreferenceStores.h"
#include "platform/Utf8.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/DifficultyCurves.h"
#include "wolves/roster/WolfSaveCodec.h"

namespace Kestrune {

namespace {

bool PlayerIsVip() {
    return IVipSubscription::PlayerIsVip();
}

using platform::utf8::Utf16Length;

// True for empty text too. It steps by decoded character, not by byte, so wide Unicode spaces
// count as blank.
bool IsBlank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const platform::utf8::CodePoint cp = platform::utf8::Next(text, at);
        if (!platform::utf8::IsWhiteSpace(cp.value)) return false;
        at += cp.bytes;
    }
    return true;
}

// The longest whole-character front of the text that the name array can hold.
std::string CapName(std::string_view name) {
    const std::size_t bytes =
        platform::utf8::FrontBytesWithin(name, static_cast<std::size_t>(CharacterManager::MAX_NAME_UNITS));
    // The limit counts UTF-16 units but the result counts bytes, so only a front shorter than the
    // whole name shows that something was cut: 300 plain letters give 255 here.
    if (bytes < name.size()) {
        engine::Log::Warning("Wolf name longer than " + std::to_string(CharacterManager::MAX_NAME_UNITS) +
                             " characters was shortened");
    }
    return std::string(name.substr(0, bytes));
}

}  // namespace

CharacterManager::CharacterManager() {
    LoadCharacters();
}

CharacterManager& CharacterManager::Instance() {
    // Asked on each call, so a store registered later takes over from the process-wide one. While
    // one is registered, the static below is not even built, and so loads nothing.
    if (CharacterManager* registered = engine::Service<CharacterManager>::Find()) return *registered;
    static CharacterManager processWide;
    return processWide;
}

// ---- The habitat lists, in the order a keyed table with reused slots gives -------------------------

CharacterManager::WolfList* CharacterManager::FindList(int habitatID) {
    for (auto& slot : slots_) {
        // The used flag matters because an emptied slot carries habitat id -1, the same id a wolf
        // without a key reports. The returned pointer leads into slots_ and goes stale once
        // StoreList appends a slot.
        if (slot.used && slot.habitatID == habitatID) return &slot.wolves;
    }
    return nullptr;
}

const CharacterManager::WolfList* CharacterManager::FindList(int habitatID) const {
    // The other overload only reads, so casting const away changes nothing and both share one
    // search.
    return const_cast<CharacterManager*>(this)->FindList(habitatID);
}

void CharacterManager::StoreList(int habitatID, WolfList list) {
    // Replacing a known habitat's list keeps its slot, and with it the records held beyond the
    // places.
    if (WolfList* existing = FindList(habitatID)) {
        *existing = std::move(list);
        return;
    }
    if (!freeSlots_.empty()) {
        // The last slot freed is the first reused: after dropping habitat 2 and then 5, the next
        // new habitat sits where 5 was. This order shows in GetAllCharacters and in which wolf
        // GetFirstCub finds.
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
            // The slot is emptied in place, not erased, because freeSlots_ holds positions in
            // slots_ that an erase would shift.
            slots_[i] = {};
            freeSlots_.push_back(i);
            return;
        }
    }
}

void CharacterManager::ClearCachedCharacterData() {
    // Both are cleared together; a leftover free position would point past the emptied slots.
    slots_.clear();
    freeSlots_.clear();
}

// ---- Lookups ---------------------------------------------------------------------------------------

std::shared_ptr<CharacterEntity> CharacterManager::GetCharacter(const CharEntityID& id) const {
    const WolfList* list = FindList(id.habitatID);
    // The negative test also turns away a removed wolf's id, whose index is -1.
    if (!list || id.index < 0 || id.index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(id.index)];
}

const CharacterManager::WolfList& CharacterManager::GetCharactersInHabitat(int habitatID) const {
    // A shared empty list lets the method return a reference in either case. A reference to a live
    // list follows later changes, so copy it before adding or removing wolves.
    static const WolfList empty;
    const WolfList* list = FindList(habitatID);
    return list ? *list : empty;
}

int CharacterManager::GetCharacterTypeInHabitat(int habitatID) const {
    const WolfList* list = FindList(habitatID);
    // A slot in use can still have an empty list, when only records beyond the places remain, so
    // front() needs the second test.
    return list && !list->empty() ? list->front()->CharID() : -1;
}

CharacterManager::WolfList CharacterManager::GetAllCharacters() const {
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
    for (const auto& wolf : GetAllCharacters()) {
        // Level 5 is the last one below ADULT_LEVEL. With no such wolf the fallback may return an
        // adult, so callers cannot rely on getting a cub.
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
    // The limits are inclusive and tested from lowest to highest. A roll of 0.12 passes 0.05 and
    // 0.10 and gives Hunter with normal odds, but Alpha with VIP odds, where the first limit is
    // 0.4. Beta takes the rest, above about 0.15 or 0.8.
    if (roll <= alphaLimit) return Personality::Alpha;
    if (roll <= omegaLimit) return Personality::Omega;
    if (roll <= hunterLimit) return Personality::Hunter;
    return Personality::Beta;
}

Personality CharacterManager::GetRandomPersonality() {
    return PersonalityForRoll(engine::Random::Shared().Value(), PlayerIsVip());
}

Personality CharacterManager::GetRandomPersonalityIfNull(std::optional<Kestrune::Personality> personality) {
    // A given personality uses up no random roll.
    return personality ? *personality : GetRandomPersonality();
}

Attributes CharacterManager::CreateNewCharacterAttributes(int level) {
    return Kestrune::Attributes(level);
}

AbilitySet CharacterManager::CreateAbilitySet(int kindID, Kestrune::Personality personality,
                                              std::optional<std::vector<int>> abilityLevels,
                                              int characterLevel) {
    return Kestrune::AbilitySet(AbilityResource::GetAbilitiesForWolf(kindID, personality),
                                std::move(abilityLevels), characterLevel);
}

// Only builds the wolf: it neither stores nor saves it, and unlike AddNewCharacter it checks no
// ranges and does not shorten the name.
std::shared_ptr<CharacterEntity> CharacterManager::CreateCharacter(
    int habitatID, int index, int kindID, Kestrune::Personality personality, std::string name, int health,
    int attack, int speed, int hunting, int xp, int evolution, int likes,
    std::optional<std::vector<int>> abilityLevels) {
    CharacterData& kind = CharacterDataContainer::GetCharacterData(kindID);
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

    // A copy, since the lookup may have returned the shared empty list.
    WolfList list = GetCharactersInHabitat(habitatID);
    // The size before the push is the new wolf's position, which keeps index and position equal.
    const int index = static_cast<int>(list.size());
    const Kestrune::Personality chosen = GetRandomPersonalityIfNull(personality);

    Kestrune::Attributes attributes = CreateNewCharacterAttributes(newCharLevel);
    // Comes after the attributes are built from the level, so a Hunter starts with 50 whatever its
    // level.
    if (chosen == Personality::Hunter) attributes.Hunting = baseHunterHuntingValue;

    // Level follows from experience, so the wolf gets the first experience of its level: level 6
    // reads entry 5, which is 750. The level check above keeps the subscript within the 30
    // entries.
    const int xp = DifficultyCurves::WolfXPandLevelCurve[static_cast<std::size_t>(newCharLevel - 1)];
    auto wolf = std::make_shared<CharacterEntity>(
        std::make_shared<CharEntityID>(habitatID, index), kind, chosen, evolution, CapName(name), xp, 0,
        attributes, CreateAbilitySet(kind.ID(), chosen, std::nullopt, newCharLevel));
    list.push_back(wolf);
    StoreList(habitatID, list);
    SaveHabitatCharacters(habitatID, list);
    return wolf;
}

// ---- Changes and saving ------------------------------------------------------------------------------

void CharacterManager::SaveCharacter(const std::shared_ptr<CharacterEntity>& wolf) {
    // A generated wolf has no id and so no place to be saved in.
    if (!wolf || !wolf->ID()) return;
    const CharEntityID& id = *wolf->ID();
    WolfList* list = FindList(id.habitatID);
    if (!list || id.index < 0 || id.index >= static_cast<int>(list->size())) return;
    (*list)[static_cast<std::size_t>(id.index)] = wolf;
    SaveHabitatCharacters(id.habitatID, *list);
}

const CharacterManager::RecordsBeyondPlaces* CharacterManager::BeyondPlaces(int habitatID) const {
    for (const auto& slot : slots_) {
        // Null stands for both no slot and nothing held, so callers can test the pointer alone.
        if (slot.used && slot.habitatID == habitatID) return slot.beyond.Empty() ? nullptr : &slot.beyond;
    }
    return nullptr;
}

void CharacterManager::SaveHabitatCharacters(int habitatID, const WolfList& list) {
    // The list holds only the wolves in places, so the further records found at load are passed
    // along with each write.
    WolfSaveCodec::SaveHabitat(habitatID, list, BeyondPlaces(habitatID));
}

bool CharacterManager::ChangeCharacterName(const CharEntityID& id, std::string_view name) {
    if (name.empty() || IsBlank(name)) return false;
    auto wolf = GetCharacter(id);
    if (!wolf) return false;
    if (!platform::utf8::IsWellFormed(name)) {
        engine::Log::Warning("Wolf name refused: not valid UTF-8 text");
        return false;
    }
    // Unlike AddNewCharacter, a rename refuses a long name instead of shortening it. Characters
    // outside the basic Unicode plane count as two units, so 127 of them fit and 128 do not.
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
    // Closes the gap: with index 1 of four removed, the wolves at 2 and 3 become 1 and 2.
    for (std::size_t i = 0; i < list->size(); ++i) (*list)[i]->ID()->index = static_cast<int>(i);

    WolfSaveCodec::DeleteAbilityLevels(habitatID, removedIndex);
    // A habitat without wolves but with records beyond the places keeps its slot and its save;
    // deleting it would lose those records.
    if (!list->empty() || BeyondPlaces(habitatID)) {
        SaveHabitatCharacters(habitatID, *list);
        return;
    }
    WolfSaveCodec::DeleteHabitat(habitatID);
    DropList(habitatID);
    // Like every other change, the deletion is made durable at once.
    platform::Prefs::Plain().Flush();
}

void CharacterManager::OnCharacterLevelUp(const std::shared_ptr<CharacterEntity>& wolf, int newLevel) {
    if (!wolf) return;
    // Growth comes first so that the save includes it. Experience is not set here, and a wolf
    // already removed still grows but is not saved.
    wolf->LevelUpCharacter(newLevel);
    SaveCharacter(wolf);
}

// ---- Load ------------------------------------------------------------------------------------------

void CharacterManager::LoadCharacters() {
    ClearCachedCharacterData();
    // Going up by id gives the slots habitat order after a load; later drops and reuse can break
    // that order.
    for (int h = 0; h < HABITAT_COUNT; ++h) {
        std::optional<WolfSaveCodec::HabitatRecords> records =
            WolfSaveCodec::LoadHabitat(h, MAX_WOLVES_PER_HABITAT);
        if (!records) continue;
        StoreList(h, std::move(records->wolves));
        // Has to follow StoreList, which creates the slot but takes only the wolves.
        if (!records->beyond.Empty())
            for (auto& slot : slots_)
                if (slot.used && slot.habitatID == h) slot.beyond = std::move(records->beyond);
    }
}

}  // namespace Kestrune
