#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/Personality.h"
#include "core/time/TimerEventArgs.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"
#include "platform/DateTime.h"
#include "wolves/roster/CharEntityID.h"

namespace Kestrune {

class CharacterManager;
class IHabitatHub;

// The saved state of the player's habitats: how many are owned, their levels, the running upgrade and
// arrival timers and the wolf on its way. It places wolves, charges for habitats and upgrades, pays for
// sold wolves and reports every change; the wolves themselves stay in the owned-wolf store.
class HabitatModel {
public:
    static constexpr int MAX_NUM_OF_HABITATS = 60;
    static constexpr int MAX_WOLVES_PER_HABITAT = 4;
    static constexpr int HABITAT_EMPTY = -1;
    static constexpr std::string_view BOUGHT_HABITATS_KEY = "BoughtHabitats";
    static constexpr std::string_view HABITAT_LEVEL_KEY = "HabitatLevels";
    static constexpr std::string_view HABITAT_UPGRADE_FINISH_TIMES = "HabitatUpgradeFinishTimes";
    static constexpr std::string_view WOLVES_ADDING_KEY = "WolvesBeingAdded";
    static constexpr std::string_view EVOLUTION_KEY = "WolfAddingEvolutions";
    static constexpr std::string_view PERSONALITY_KEY = "WolfAddingPersonalities";
    static constexpr std::string_view ADD_WOLF_FINISH_TIMES = "WolfAddFinishTimes";

    // Loads the saved state; raises nothing (CheckForExistingProgress announces the timers).
    explicit HabitatModel(IHabitatHub& oversightModel);
    HabitatModel(IHabitatHub& oversightModel, CharacterManager& store);
    HabitatModel(const HabitatModel&) = delete;
    HabitatModel& operator=(const HabitatModel&) = delete;

    void RefreshOwnedHabitats();
    int GetOwnedHabitatsCount();
    int ownedHabitatsCount() const { return ownedHabitats; }
    int boughtHabitatsCount() const { return boughtHabitats; }

    bool CanAddWolfToHabitat(int wolfID, int habitatID) const;
    // (h, -1) for the habitat that waits for the wolf; (-1, -1) with a toast when none can take it, and
    // (-1, -1), logged, for a kind, evolution or personality that no wolf can have.
    CharEntityID StartAddingWolfToHabitat(int wolfID, int evolution, Personality personality);
    // The new wolf's id, or (-1, -1) without a message.
    CharEntityID AddWolfInstantly(int wolfID);
    void FinishAddingWolf(int habitatID);

    bool BuyHabitat();
    bool AddHabitat();
    // The won habitat's id, or -1 once every habitat has been added.
    int AddHabitatWithWolf(int wolfID);

    bool StartUpgradingHabitat(int habitatID);
    void FinishHabitatUpgrade(int habitatID);
    void UpgradeHabitat(int habitatID);

    bool SellWolf(const CharEntityID& id);
    // Announces every running timer of the owned habitats, the passed ones included.
    void CheckForExistingProgress();
    void AddFirstWolfIfStarting(std::string_view name);

    int GetBuyHabitatCost() const;
    int GetHabitatLevel(int habitatID) const;
    int GetHabitatLevelUpCost(int habitatID) const;
    bool HabitatIsUpgrading(int habitatID) const;
    bool IsWolfBeingAdded(int habitatID) const;
    bool WolfBeingAdded(int habitatID) const { return IsWolfBeingAdded(habitatID); }
    int GetWolfBeingAdded(int habitatID) const;
    int GetEvolutionOfWolfBeingAdded(int habitatID) const;
    int GetPersonalityOfWolfBeingAdded(int habitatID) const;
    const std::vector<int>& GetHabitatLevels() const { return habitatLevels; }
    std::vector<int> GetHabitatsOfEachLevel() const;
    std::vector<int> GetWolvesOfEachLevel() const;
    void AddWolfViaCompleter(int wolfID);
    void UpgradeHabitatViaLevelUp();
    int GetLowestLevelHabitat() const;
    void UpgradeHabitatViaCompleter(int requiredLevel);

    static int TopLevel();

    engine::Event<HabitatModel, HabitatModel&, const IntIdEventArgs&> OnHabitatChanged;
    engine::Event<HabitatModel, HabitatModel&, const TimerEventArgs&> OnUpgradeStarted;
    engine::Event<HabitatModel, HabitatModel&, const TimerEventArgs&> OnAddWolfStarted;
    engine::Event<HabitatModel, HabitatModel&> OnHabitatCountChanged;

private:
    // Why no wolf could arrive with these, or nothing when one can.
    static std::optional<std::string> ArrivalFault(int wolfID, int evolution, int personality);
    // Empties a habitat's arrival entries, saved, without telling anyone.
    void ClearArrival(int habitatID);
    int ChooseHabitat(int wolfID);
    bool ValidHabitat(int habitatID) const;
    // The stored time, or now (logged) for a text that does not read, so the timer ends rather than hangs.
    platform::DateTime ReadStoredTime(std::string_view key, int habitatID, const std::string& text) const;
    void SetIntEntry(std::vector<int>& array, std::string_view key, int habitatID, int value);
    void SetTextEntry(std::vector<std::string>& array, std::string_view key, int habitatID,
                      std::string value);

    IHabitatHub& oversightModel;
    CharacterManager& store;
    // Held by actions handed to popups, which may outlive the model.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);

    int boughtHabitats = 0;
    int ownedHabitats = 0;
    std::span<const int> habitatBuyCosts;
    std::span<const int> habitatUnlockAtLevelCurve;
    std::vector<int> habitatLevels;
    std::span<const float> habitatLevelUpgradeTime;
    std::span<const int> habitatLevelUpgradeCost;
    std::vector<std::string> habitatUpgradeFinishTimes;
    std::vector<int> wolvesBeingAdded;
    std::vector<int> wolfAddingEvolutions;
    std::vector<int> wolfAddingPersonalities;
    std::vector<std::string> addWolfFinishTimes;
};

}  // namespace Kestrune
