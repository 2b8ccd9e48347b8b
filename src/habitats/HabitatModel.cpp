/*
 * Keeps each habitat's level, its running upgrade and its arriving wolf in parallel arrays indexed
 * by habitat id, and writes every change to the saved preferences. Wolves already living in a
 * habitat are held by the character store, which is asked about kinds and room. Timers are not run
 * here: a start saves a finish time and raises an event, and whoever runs the timer must later
 * call FinishAddingWolf or FinishHabitatUpgrade. CheckForExistingProgress raises the start events
 * again for saved timers, so listeners must be connected before it is called.
 */
#include "habitats/HabitatModel.h"

#include <algorithm>

#include "core/time/PreferencesUtility.h"
#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IQuestWolfUse.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {

constexpr int FREE_HABITATS = static_cast<int>(DifficultyCurves::HabitatUnlockAtLevelCurve.size());
// Free and bought habitats share the same slots, so holding purchases to this number keeps the
// owned count within the per-habitat arrays.
constexpr int MAX_ADDED_HABITATS = HabitatModel::MAX_NUM_OF_HABITATS - FREE_HABITATS;
constexpr int NO_PERSONALITY_LEFT = ToInt(Personality::Beta);

std::string Id(int habitatID) {
    return std::to_string(habitatID);
}

}  // namespace

HabitatModel::HabitatModel(IHabitatHub& oversightModel)
    : HabitatModel(oversightModel, CharacterManager::Instance()) {}

// Loads the saved state and repairs what could break later indexing. The bought count and the
// unlock curve have to be set before RefreshOwnedHabitats, which adds them up.
HabitatModel::HabitatModel(IHabitatHub& oversightModel, CharacterManager& store)
    : oversightModel(oversightModel), store(store) {
    boughtHabitats = platform::Prefs::Second().GetInt(BOUGHT_HABITATS_KEY, 0);
    if (boughtHabitats < 0 || boughtHabitats > MAX_ADDED_HABITATS) {
        engine::Log::Error("HabitatModel: saved BoughtHabitats " + std::to_string(boughtHabitats) +
                           " is outside 0.." + std::to_string(MAX_ADDED_HABITATS) + "; held into it");
        // Corrected in memory only; the preference keeps its old value until AddHabitat next
        // writes it.
        boughtHabitats = std::clamp(boughtHabitats, 0, MAX_ADDED_HABITATS);
    }
    habitatBuyCosts = DifficultyCurves::HabitatBuyCosts;
    habitatUnlockAtLevelCurve = DifficultyCurves::HabitatUnlockAtLevelCurve;
    RefreshOwnedHabitats();

    habitatLevels = PreferencesUtility::GetIntArray(HABITAT_LEVEL_KEY, 1, MAX_NUM_OF_HABITATS);
    habitatLevelUpgradeCost = DifficultyCurves::HabitatUpgradeCosts;
    habitatLevelUpgradeTime = DifficultyCurves::HabitatUpgradeTimes;
    habitatUpgradeFinishTimes =
        PreferencesUtility::GetStringArray(HABITAT_UPGRADE_FINISH_TIMES, "", MAX_NUM_OF_HABITATS);
    wolvesBeingAdded = PreferencesUtility::GetIntArray(WOLVES_ADDING_KEY, HABITAT_EMPTY, MAX_NUM_OF_HABITATS);
    wolfAddingEvolutions = PreferencesUtility::GetIntArray(EVOLUTION_KEY, 0, MAX_NUM_OF_HABITATS);
    wolfAddingPersonalities = PreferencesUtility::GetIntArray(PERSONALITY_KEY, 0, MAX_NUM_OF_HABITATS);
    addWolfFinishTimes = PreferencesUtility::GetStringArray(ADD_WOLF_FINISH_TIMES, "", MAX_NUM_OF_HABITATS);

    // A level outside the table's range would index past it; hold it in and let the next write repair it.
    for (int h = 0; h < MAX_NUM_OF_HABITATS; ++h) {
        int& level = habitatLevels[h];
        if (level < 1 || level > TopLevel()) {
            engine::Log::Error("HabitatModel: saved level " + std::to_string(level) + " of habitat " + Id(h) +
                               " is outside 1.." + std::to_string(TopLevel()) + "; held into it");
            level = std::clamp(level, 1, TopLevel());
        }
    }
    // An arrival no wolf can come out of would hold its habitat for ever: it is dropped, and only it.
    for (int h = 0; h < MAX_NUM_OF_HABITATS; ++h) {
        // Without a finish time there is no arrival, so whatever the other three arrays hold for
        // this habitat is ignored.
        if (!IsWolfBeingAdded(h)) continue;
        const auto fault =
            ArrivalFault(wolvesBeingAdded[h], wolfAddingEvolutions[h], wolfAddingPersonalities[h]);
        if (!fault) continue;
        engine::Log::Error("HabitatModel: the saved arrival in habitat " + Id(h) + " is dropped: " + *fault);
        ClearArrival(h);
    }
}

// Gives the reason an arrival is impossible, or nullopt when it is fine. New requests and saved
// arrivals go through the same test, so an arrival that was accepted also passes at the next load
// as long as the catalogue still has its kind.
std::optional<std::string> HabitatModel::ArrivalFault(int wolfID, int evolution, int personality) {
    if (!CharacterDataContainer::Contains(wolfID))
        return "kind " + std::to_string(wolfID) + " is not in the catalogue";
    if (evolution < 0 || evolution > CharacterEntity::MAX_EVOLUTION_LEVEL)
        return "evolution " + std::to_string(evolution) + " is outside 0.." +
               std::to_string(CharacterEntity::MAX_EVOLUTION_LEVEL);
    if (!ToPersonality(personality)) return "personality " + std::to_string(personality) + " is unknown";
    return std::nullopt;
}

// The finish time goes first because it alone marks an arrival as running; once it is empty, the
// remaining values no longer count. Raises no event, which leaves that to the caller.
void HabitatModel::ClearArrival(int habitatID) {
    SetTextEntry(addWolfFinishTimes, ADD_WOLF_FINISH_TIMES, habitatID, "");
    SetIntEntry(wolvesBeingAdded, WOLVES_ADDING_KEY, habitatID, HABITAT_EMPTY);
    SetIntEntry(wolfAddingEvolutions, EVOLUTION_KEY, habitatID, 0);
    SetIntEntry(wolfAddingPersonalities, PERSONALITY_KEY, habitatID, NO_PERSONALITY_LEFT);
}

// Each cost pays for one step between levels, so there is one more level than there are costs:
// four costs give levels 1 to 5.
int HabitatModel::TopLevel() {
    return static_cast<int>(DifficultyCurves::HabitatUpgradeCosts.size()) + 1;
}

// Counts the unlock levels the player has reached and adds the purchases. With unlock levels 1, 1
// and 5, a level 4 player who bought one habitat owns 2 + 1 = 3. Owned habitats are always the
// lowest ids, 0 to 2 here.
void HabitatModel::RefreshOwnedHabitats() {
    const int playerLevel = oversightModel.PlayerLevel();
    const auto free = std::count_if(habitatUnlockAtLevelCurve.begin(), habitatUnlockAtLevelCurve.end(),
                                    [playerLevel](int unlockLevel) { return playerLevel >= unlockLevel; });
    ownedHabitats = static_cast<int>(free) + boughtHabitats;
}

// Recounts first, since the player may have gained a level since the last count. The const methods
// can't do this and work with the count as last refreshed.
int HabitatModel::GetOwnedHabitatsCount() {
    RefreshOwnedHabitats();
    return ownedHabitats;
}

bool HabitatModel::ValidHabitat(int habitatID) const {
    return habitatID >= 0 && habitatID < MAX_NUM_OF_HABITATS;
}

// A habitat holds one kind only, so it must be empty or already home to this kind. It must also
// have room and no timer of either sort running.
bool HabitatModel::CanAddWolfToHabitat(int wolfID, int habitatID) const {
    if (!ValidHabitat(habitatID)) return false;
    const int kind = store.GetCharacterTypeInHabitat(habitatID);
    return (kind == HABITAT_EMPTY || kind == wolfID) && store.HabitatNotFull(habitatID) &&
           !HabitatIsUpgrading(habitatID) && !IsWolfBeingAdded(habitatID);
}

// Takes the lowest id that fits and does not prefer a habitat where the kind already lives. If
// habitat 0 holds kind 3, habitat 1 is empty and habitat 2 holds kind 7, a new wolf of kind 7 goes
// to habitat 1.
int HabitatModel::ChooseHabitat(int wolfID) {
    RefreshOwnedHabitats();
    for (int h = 0; h < std::min(ownedHabitats, MAX_NUM_OF_HABITATS); ++h) {
        if (CanAddWolfToHabitat(wolfID, h)) return h;
    }
    return -1;
}

// Saves the whole array after changing one entry, so the key must be the one that array was loaded
// from. The id is not checked here; callers pass one already known to be in range.
void HabitatModel::SetIntEntry(std::vector<int>& array, std::string_view key, int habitatID, int value) {
    array[habitatID] = value;
    platform::ArrayPrefs::SetIntArray(key, array);
}

void HabitatModel::SetTextEntry(std::vector<std::string>& array, std::string_view key, int habitatID,
                                std::string value) {
    array[habitatID] = std::move(value);
    platform::ArrayPrefs::SetStringArray(key, array);
}

// Reserves a habitat for a wolf that arrives later. Success returns the habitat id with -1 as the
// second part, because the wolf is not in the store yet; failure returns -1 for both.
CharEntityID HabitatModel::StartAddingWolfToHabitat(int wolfID, int evolution, Personality personality) {
    if (const auto fault = ArrivalFault(wolfID, evolution, ToInt(personality))) {
        engine::Log::Error("HabitatModel: no wolf can arrive: " + *fault);
        return CharEntityID(-1, -1);
    }
    CharacterData& kind = CharacterDataContainer::GetCharacterData(wolfID);
    const int h = ChooseHabitat(wolfID);
    if (h < 0) {
        oversightModel.ShowInfo("HABITATLEVEL", RarityName(kind.Rarity()), "InfoLabel_NeedMoreHabitats");
        return CharEntityID(-1, -1);
    }
    const float minutes = kind.AddDelayTime();
    const platform::DateTime finish = TimeProvider::Now().AddMinutes(minutes);
    SetTextEntry(addWolfFinishTimes, ADD_WOLF_FINISH_TIMES, h, finish.ToText());
    SetIntEntry(wolvesBeingAdded, WOLVES_ADDING_KEY, h, wolfID);
    SetIntEntry(wolfAddingEvolutions, EVOLUTION_KEY, h, evolution);
    SetIntEntry(wolfAddingPersonalities, PERSONALITY_KEY, h, ToInt(personality));
    // All four entries are saved before the events go out, so a listener that asks the model about
    // this habitat already finds the arrival.
    const TimerEventArgs args(h, finish, minutes);
    OnAddWolfStarted.Raise(*this, args);
    OnHabitatChanged.Raise(*this, args);
    return CharEntityID(h, -1);
}

// Puts the wolf straight into the store, with no timer. Unlike the timed path it shows no message
// when no habitat fits and raises no model event, so the caller has to react to the returned id.
CharEntityID HabitatModel::AddWolfInstantly(int wolfID) {
    const int h = ChooseHabitat(wolfID);
    if (h < 0) return CharEntityID(-1, -1);
    auto wolf =
        store.AddNewCharacter(h, CharacterDataContainer::GetCharacterData(wolfID), 0, "", std::nullopt, 1);
    if (!wolf || !wolf->ID()) return CharEntityID(-1, -1);
    return *wolf->ID();
}

// Only frees the habitat; it does not create the wolf. The kind, evolution and personality must be
// read through the getters beforehand, as they are reset here.
void HabitatModel::FinishAddingWolf(int habitatID) {
    if (!ValidHabitat(habitatID)) return;
    ClearArrival(habitatID);
    OnHabitatChanged.Raise(*this, IntIdEventArgs(habitatID));
}

// True means the habitat was added during this call. False can also mean that the gold dialog is
// open and the habitat may still follow through its callback.
bool HabitatModel::BuyHabitat() {
    if (boughtHabitats >= static_cast<int>(habitatBuyCosts.size())) return false;
    const int price = habitatBuyCosts[boughtHabitats];
    if (oversightModel.UseGold(price)) {
        AddHabitat();
        return true;
    }
    // Added at once when the shortfall is paid: a delayed add would be lost if the scene ended first.
    std::weak_ptr<int> alive = lifeToken;
    oversightModel.ShowNeedMoreGoldDialog(
        [this, alive] {
            // The dialog can outlive this model, and the callback holds a bare this. The weak
            // token expires along with the model, so a late payment doesn't touch a destroyed
            // object.
            if (!alive.expired()) AddHabitat();
        },
        price, "DialogueBody_NeedMoreGoldHabitat");
    return false;
}

bool HabitatModel::AddHabitat() {
    if (boughtHabitats >= MAX_ADDED_HABITATS) return false;
    ++boughtHabitats;
    platform::Prefs::Second().SetInt(BOUGHT_HABITATS_KEY, boughtHabitats);
    RefreshOwnedHabitats();
    OnHabitatCountChanged.Raise(*this);
    return true;
}

int HabitatModel::AddHabitatWithWolf(int wolfID) {
    if (!AddHabitat()) return -1;
    // The owned count has just grown by one, so the last owned id is the new habitat: with 6 owned
    // it is habitat 5.
    const int h = std::min(ownedHabitats, MAX_NUM_OF_HABITATS) - 1;
    SetIntEntry(habitatLevels, HABITAT_LEVEL_KEY, h, TopLevel());
    store.AddNewCharacter(h, CharacterDataContainer::GetCharacterData(wolfID), 0, "", std::nullopt, 1);
    // AddHabitat raised its count event before the level and the wolf were set, so this second
    // event is what shows listeners the finished habitat.
    OnHabitatChanged.Raise(*this, IntIdEventArgs(h));
    return h;
}

bool HabitatModel::StartUpgradingHabitat(int habitatID) {
    if (!ValidHabitat(habitatID)) return false;
    const int level = habitatLevels[habitatID];
    if (level >= TopLevel()) return false;
    if (HabitatIsUpgrading(habitatID)) return false;  // one upgrade at a time, so none is paid twice
    // Costs and times are indexed by the current level minus one: going from level 2 to 3 uses
    // entry 1. The top level was ruled out above, so the index stays inside the table.
    if (!oversightModel.UseGold(habitatLevelUpgradeCost[level - 1])) {
        oversightModel.ShowGoldIAP();
        return false;
    }
    const float minutes = habitatLevelUpgradeTime[level - 1];
    const platform::DateTime finish = TimeProvider::Now().AddMinutes(minutes);
    SetTextEntry(habitatUpgradeFinishTimes, HABITAT_UPGRADE_FINISH_TIMES, habitatID, finish.ToText());
    const TimerEventArgs args(habitatID, finish, minutes);
    OnUpgradeStarted.Raise(*this, args);
    OnHabitatChanged.Raise(*this, args);
    return true;
}

void HabitatModel::FinishHabitatUpgrade(int habitatID) {
    if (!ValidHabitat(habitatID)) return;
    // Cleared before the level rises, so listeners to the change event no longer see an upgrade
    // running.
    SetTextEntry(habitatUpgradeFinishTimes, HABITAT_UPGRADE_FINISH_TIMES, habitatID, "");
    UpgradeHabitat(habitatID);
}

// Raises the level by one at once, without gold or timer. At the top level it does nothing and
// raises no event.
void HabitatModel::UpgradeHabitat(int habitatID) {
    if (!ValidHabitat(habitatID)) return;
    if (habitatLevels[habitatID] >= TopLevel()) return;
    SetIntEntry(habitatLevels, HABITAT_LEVEL_KEY, habitatID, habitatLevels[habitatID] + 1);
    OnHabitatChanged.Raise(*this, IntIdEventArgs(habitatID));
}

bool HabitatModel::SellWolf(const CharEntityID& id) {
    // The player's last wolf can't be sold.
    if (store.GetNumberOfCharacters() == 1) {
        oversightModel.ShowInfo("InfoLabel_CantSellWolf");
        return false;
    }
    auto wolf = store.GetCharacter(id);
    if (!wolf) {
        oversightModel.ShowInfo("InfoLabel_NoWolfInHabitat");
        return false;
    }
    // A quest's wolf stays until its quest is done, so no quest is left pointing at nothing.
    if (IQuestWolfUse::QuestsUseChar(*wolf)) {
        engine::Log::Info("HabitatModel: " + wolf->name() + " is on a quest and is not sold");
        oversightModel.ShowInfo("InfoLabel_WolfOnQuest");
        return false;
    }
    // Copied before the removal, because id is a reference and might belong to the wolf being
    // removed.
    const int habitatID = id.habitatID;
    oversightModel.AddGold(wolf->characterData().SellPrice(), true);
    store.RemoveCharacterInHabitat(*wolf->ID());
    // Quests hear of the removal before the habitat event, so its listeners run after the quests
    // have been told.
    if (IQuestWolfUse* quests = engine::Service<IQuestWolfUse>::Find()) quests->WolvesRenumbered();
    OnHabitatChanged.Raise(*this, IntIdEventArgs(habitatID));
    return true;
}

platform::DateTime HabitatModel::ReadStoredTime(std::string_view key, int habitatID,
                                                const std::string& text) const {
    if (auto time = platform::DateTime::Parse(text)) return *time;
    engine::Log::Error("HabitatModel: " + std::string(key) + " entry " + Id(habitatID) + " '" + text +
                       "' is not a date; the timer ends now");
    // Any text that isn't empty counts as a running timer, so an unreadable one would block its
    // habitat for good. Ending it now lets the normal finish call clear it.
    return TimeProvider::Now();
}

void HabitatModel::CheckForExistingProgress() {
    RefreshOwnedHabitats();
    for (int h = 0; h < std::min(ownedHabitats, MAX_NUM_OF_HABITATS); ++h) {
        if (HabitatIsUpgrading(h)) {
            const platform::DateTime finish =
                ReadStoredTime(HABITAT_UPGRADE_FINISH_TIMES, h, habitatUpgradeFinishTimes[h]);
            // Passes the saved finish time with the full duration, not the time left. A 30 minute
            // upgrade resumed after 20 minutes ends 10 minutes from now but still reports 30.
            OnUpgradeStarted.Raise(*this,
                                   TimerEventArgs(h, finish, habitatLevelUpgradeTime[habitatLevels[h] - 1]));
        }
        // Both timers have their own slot, so an arrival is announced even while the habitat upgrades.
        if (IsWolfBeingAdded(h)) {
            const platform::DateTime arrival =
                ReadStoredTime(ADD_WOLF_FINISH_TIMES, h, addWolfFinishTimes[h]);
            const float minutes =
                CharacterDataContainer::GetCharacterData(wolvesBeingAdded[h]).AddDelayTime();
            OnAddWolfStarted.Raise(*this, TimerEventArgs(h, arrival, minutes));
        }
    }
}

// Acts only while the store is empty, so calling it again later adds no second starter wolf.
void HabitatModel::AddFirstWolfIfStarting(std::string_view name) {
    if (store.GetNumberOfCharacters() > 0) return;
    CharacterData& kind = CharacterDataContainer::GetCharacterData(0);
    store.AddNewCharacter(0, kind, 0, name, Personality::Beta, 5);
    kind.SetUnlocked(true);
}

// Priced by purchases alone, so free habitats don't raise the cost: after two purchases the third
// entry applies. Zero means none is left to buy, not that the next one is free.
int HabitatModel::GetBuyHabitatCost() const {
    if (boughtHabitats < static_cast<int>(habitatBuyCosts.size())) return habitatBuyCosts[boughtHabitats];
    return 0;
}

int HabitatModel::GetHabitatLevel(int habitatID) const {
    return ValidHabitat(habitatID) ? habitatLevels[habitatID] : 1;
}

// Zero at the top level. An id out of range is treated as level 1 and so gives the first upgrade's
// cost.
int HabitatModel::GetHabitatLevelUpCost(int habitatID) const {
    const int level = GetHabitatLevel(habitatID);
    if (level > static_cast<int>(habitatLevelUpgradeCost.size())) return 0;
    return habitatLevelUpgradeCost[level - 1];
}

// A finish time in the past still counts as upgrading until FinishHabitatUpgrade clears it.
bool HabitatModel::HabitatIsUpgrading(int habitatID) const {
    return ValidHabitat(habitatID) && !habitatUpgradeFinishTimes[habitatID].empty();
}

bool HabitatModel::IsWolfBeingAdded(int habitatID) const {
    return ValidHabitat(habitatID) && !addWolfFinishTimes[habitatID].empty();
}

int HabitatModel::GetWolfBeingAdded(int habitatID) const {
    return ValidHabitat(habitatID) ? wolvesBeingAdded[habitatID] : HABITAT_EMPTY;
}

int HabitatModel::GetEvolutionOfWolfBeingAdded(int habitatID) const {
    return ValidHabitat(habitatID) ? wolfAddingEvolutions[habitatID] : 0;
}

int HabitatModel::GetPersonalityOfWolfBeingAdded(int habitatID) const {
    return ValidHabitat(habitatID) ? wolfAddingPersonalities[habitatID] : 0;
}

// Entry i counts the habitats of level i + 1. Levels 1, 1 and 3 with a top level of 5 give 2, 0,
// 1, 0, 0.
std::vector<int> HabitatModel::GetHabitatsOfEachLevel() const {
    std::vector<int> counts(TopLevel(), 0);
    for (int h = 0; h < std::min(ownedHabitats, MAX_NUM_OF_HABITATS); ++h) ++counts[habitatLevels[h] - 1];
    return counts;
}

// Here the index is the level itself, from 0 to 30; wolves above 30 are counted in the last entry.
std::vector<int> HabitatModel::GetWolvesOfEachLevel() const {
    constexpr int MAX_WOLF_LEVEL = 30;
    std::vector<int> counts(MAX_WOLF_LEVEL + 1, 0);
    for (const auto& wolf : store.GetAllCharacters()) {
        const int level = std::clamp(wolf->Level(), 0, MAX_WOLF_LEVEL);
        ++counts[level];
    }
    return counts;
}

void HabitatModel::AddWolfViaCompleter(int wolfID) {
    AddWolfInstantly(wolfID);
}

// Skips habitats at the top level and returns -1 when no other is left. On a tie the lower id
// wins: levels 3, 2, 2 give habitat 1.
int HabitatModel::GetLowestLevelHabitat() const {
    int best = -1;
    for (int h = 0; h < std::min(ownedHabitats, MAX_NUM_OF_HABITATS); ++h) {
        if (habitatLevels[h] >= TopLevel()) continue;
        if (best < 0 || habitatLevels[h] < habitatLevels[best]) best = h;
    }
    return best;
}

void HabitatModel::UpgradeHabitatViaLevelUp() {
    const int h = GetLowestLevelHabitat();
    if (h >= 0) UpgradeHabitat(h);
}

// Raises the habitat closest below the required level, by one level only. With levels 1, 3, 2 and
// a required level of 4, habitat 1 goes from 3 to 4. Nothing happens when all owned habitats
// already meet it.
void HabitatModel::UpgradeHabitatViaCompleter(int requiredLevel) {
    int best = -1;
    for (int h = 0; h < std::min(ownedHabitats, MAX_NUM_OF_HABITATS); ++h) {
        if (habitatLevels[h] >= requiredLevel) continue;
        if (best < 0 || habitatLevels[h] > habitatLevels[best]) best = h;
    }
    if (best >= 0) UpgradeHabitat(best);
}

}  // namespace Kestrune
