#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "wolves/roster/CharEntityID.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class CharacterData;
class CharacterEntity;
class IWolfBodySpawner;
class TimeDelay;

// The scene object of one owned habitat: shows one wolf body and carries the habitat's id, level and
// timer state for the screens. Rebuilt by the habitat controller whenever the habitat changes.
class Habitat : public engine::Component {
public:
    using WolfList = std::vector<std::shared_ptr<CharacterEntity>>;

    // Editor data.
    engine::Ref<engine::GameObject> wolfSpawnPoint;
    engine::Ref<engine::GameObject> foodSpawnPoint;
    engine::Ref<engine::GameObject> habitatEndPos;

    int ID = 0;
    int Level = 1;
    // The habitat's wolves as the store held them when last set; set again after every change.
    WolfList Wolves;
    IWolfBodySpawner* wolfBodySpawner = nullptr;
    engine::Ref<engine::GameObject> WolfBody;
    std::shared_ptr<CharacterEntity> SelectedWolf;
    std::shared_ptr<CharacterEntity> previousWolf;
    bool CanUpgrade = false;
    int UpgradeCost = 0;
    bool IsUpgrading = false;
    bool IsAddingWolf = false;
    CharacterData* WolfBeingAdded = nullptr;
    engine::Ref<TimeDelay> CurrentTimeDelay;

    engine::Event<Habitat> OnSelectedWolfChanged;
    engine::Event<Habitat> OnWolfModelChanged;

    bool HasWolf() const { return !Wolves.empty(); }
    // The shown wolf's id; with none shown, the place after the last wolf (where an arrival goes).
    CharEntityID SelectedWolfID() const;

    void SetWolves(WolfList characters, IWolfBodySpawner* wolfSpawner);
    void AssignWolfToHabitat(std::shared_ptr<CharacterEntity> wolf);
    void SelectWolf(std::shared_ptr<CharacterEntity> wolf);
    // An index outside the list shows no wolf (logged).
    void SelectWolf(int index);
    void RespawnWolf();
    void SetUpgrading(engine::Ref<TimeDelay> timeDelay);
    void SetUpgradeCost(int cost);
    void SetAddingWolf(int wolfID, engine::Ref<TimeDelay> timeDelay);
    void SetEndObj(engine::GameObject& habitatEndObj);
};

}  // namespace Kestrune
