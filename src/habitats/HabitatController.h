#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/Abilities.h"
#include "abilities/Personality.h"
#include "core/time/TimerEventArgs.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/i18n/Term.h"
#include "habitats/WolfHabitatInfo.h"
#include "wolves/roster/CharEntityID.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class CharacterEntity;
class CharacterFeeder;
class CharacterManager;
class Habitat;
class HabitatCamera;
class HabitatModel;
class HabitatUI;
class IHabitatHub;
class IPlayerSpawner;
class IWolfBodySpawner;
class TimeDelay;

// Brings the habitat model to life in the main scene: builds the row of habitats, runs the upgrade and
// arrival timers as timed actions (re-created at every start, so none is lost), places new wolves,
// carries out the habitat screen's requests and keeps the screen and the feeder on the shown wolf.
class HabitatController : public engine::Component {
public:
    static constexpr int MAX_HABITATS = 60;
    static constexpr std::string_view UPGRADING_TERM = engine::i18n::Term("Upgrading Habitat");
    static constexpr std::string_view ADDING_WOLF_TERM = engine::i18n::Term("Adding Wolf");

    // Editor data. Child i of habitatsParent is the slot of habitat i.
    engine::Ref<engine::GameObject> habitatsParent;
    // Prefab names of the habitat object for levels 1 to 5, and of the end object.
    std::array<std::string, 5> habitatPrefabs;
    std::string habitatEndPrefab;
    engine::Ref<HabitatCamera> habitatCamera;
    // Left unset, each is looked up: the hub on this object, the rest in the scene.
    engine::Ref<engine::Component> oversightModel;
    engine::Ref<engine::Component> wolfBodySpawner;
    engine::Ref<HabitatUI> habitatUI;
    engine::Ref<CharacterFeeder> characterFeeder;
    // The player's wolf in the room (an IPlayerSpawner).
    engine::Ref<engine::Component> playerSpawner;
    // The owned-wolf store; the game's own unless a test gives another.
    CharacterManager* store = nullptr;

    bool canChangeViewOnWolfAdded = true;

    engine::Event<HabitatController, HabitatController&, const IntIdEventArgs&> OnWolfAdded;  // the kind id
    engine::Event<HabitatController, HabitatController&> OnAddWolfTimerFinished;

    // The habitat that takes the wolf, or -1 when none can (the model shows the toast for a timed one).
    int AddWolfToHabitat(int wolfID, int evolution = 0, std::optional<Personality> personality = std::nullopt,
                         bool hasTimer = true, bool showView = true);
    bool AddHabitatWithWolf(int wolfID);
    void GoToWolf(const CharacterEntity& wolf);
    void GoToHabitat(int habitatID);
    // The lowest owned habitat in which a wolf is arriving, or -1.
    int WolfBeingAdded();
    void SelectWolf(const CharEntityID& charID);
    void RemoveWolf(const CharEntityID& id);
    void RefreshHabitat(int habitatID);
    int GetNumOwnedWolves() const;
    int GetNumOwnedHabitats();
    void UpdateWolfHabitatInfo();

    // The screen's requests.
    void UpgradeHabitat(const IntIdEventArgs& args);
    void BuyHabitat();
    void SellWolf(const CharEntityID& id);
    void ChangeWolfName(const CharEntityID& id, std::string_view name);

    const std::optional<WolfHabitatInfo>& CurrentWolfHabitatInfo() const { return currentWolfHabitatInfo; }
    Habitat* HabitatAt(int habitatID) const;
    // The running timed actions of a habitat, one slot per purpose.
    TimeDelay* UpgradeTimeDelay(int habitatID) const;
    TimeDelay* ArrivalTimeDelay(int habitatID) const;
    HabitatModel* Model() const { return habitatModel; }

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    IHabitatHub* Hub() const;
    IWolfBodySpawner* BodySpawner() const;
    IPlayerSpawner* PlayerSpawner() const;
    CharacterManager& Store() const;
    bool ValidHabitat(int habitatID) const;
    void ChangeToHabitatView();

    void RefreshHabitats();
    void ClearSlot(int habitatID);
    void SpawnHabitat(int habitatID);
    void PlaceHabitatEndObject(int habitatID);
    void OnHabitatChangedEvent(const IntIdEventArgs& args);
    void OnHabitatUpgradingEvent(const TimerEventArgs& args);
    void OnAddingWolfEvent(const TimerEventArgs& args);
    void UpgradeHabitatTimerFinished(int habitatID);
    void AddWolfTimerFinished(int habitatID);

    void UnbindShownWolf();
    void SetCharacterToFeed();
    void DisplaySkillTransformation(Abilities newAbility);
    void DisplayCharacterTransformation();

    std::optional<WolfHabitatInfo> currentWolfHabitatInfo;
    engine::Ref<engine::GameObject> habitatEndObj;
    std::array<engine::Ref<TimeDelay>, MAX_HABITATS> upgradeTimeDelays;
    std::array<engine::Ref<TimeDelay>, MAX_HABITATS> arrivalTimeDelays;
    HabitatModel* habitatModel = nullptr;

    std::vector<engine::Connection> modelConnections;
    std::vector<engine::Connection> screenConnections;
    std::vector<engine::Connection> habitatConnections;
    std::vector<engine::Connection> wolfConnections;
};

}  // namespace Kestrune
