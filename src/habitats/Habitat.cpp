/*
 * Keeps one wolf body in step with the habitat's selected wolf and holds the state the screens
 * read. Both SelectWolf overloads and RespawnWolf end in AssignWolfToHabitat, which swaps the
 * body. SetWolves has to come first, since it supplies the list that indexes refer to and the
 * spawner without which no body appears. The upgrade and arrival setters only record state; they
 * start no timer.
 */
#include "habitats/Habitat.h"

#include "core/time/TimeDelay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/IWolfBodySpawner.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

// With no wolf shown, a last wolf at (2, 3) gives (2, 4). If the last wolf has no id, the list
// size serves: three wolves give index 3.
CharEntityID Habitat::SelectedWolfID() const {
    if (SelectedWolf && SelectedWolf->ID()) return *SelectedWolf->ID();
    if (Wolves.empty()) return CharEntityID(ID, 0);
    const auto& last = Wolves.back();
    return CharEntityID(ID,
                        (last && last->ID() ? last->ID()->index : static_cast<int>(Wolves.size()) - 1) + 1);
}

void Habitat::SetWolves(WolfList characters, IWolfBodySpawner* wolfSpawner) {
    Wolves = std::move(characters);
    wolfBodySpawner = wolfSpawner;
}

// A null wolf leaves the habitat without a body and returns before OnWolfModelChanged, so
// listeners to that event hear only of new bodies.
void Habitat::AssignWolfToHabitat(std::shared_ptr<CharacterEntity> wolf) {
    if (WolfBody) engine::Destroy(WolfBody.Get());
    WolfBody = nullptr;
    previousWolf = SelectedWolf;
    SelectedWolf = std::move(wolf);
    if (!SelectedWolf) return;
    engine::GameObject* parent = wolfSpawnPoint ? wolfSpawnPoint.Get() : &Owner();
    if (wolfBodySpawner) WolfBody = wolfBodySpawner->SpawnDisplayWolf(*SelectedWolf, *parent);
    OnWolfModelChanged.Raise();
}

// The body is swapped before the event, so its listeners find the new wolf and body in place.
void Habitat::SelectWolf(std::shared_ptr<CharacterEntity> wolf) {
    AssignWolfToHabitat(std::move(wolf));
    OnSelectedWolfChanged.Raise();
}

void Habitat::SelectWolf(int index) {
    if (index < 0 || index >= static_cast<int>(Wolves.size())) {
        engine::Log::Warning("Habitat " + std::to_string(ID) + ": no wolf at index " + std::to_string(index));
        SelectWolf(std::shared_ptr<CharacterEntity>());
        return;
    }
    SelectWolf(Wolves[index]);
}

void Habitat::RespawnWolf() {
    AssignWolfToHabitat(SelectedWolf);
}

void Habitat::SetUpgrading(engine::Ref<TimeDelay> timeDelay) {
    IsUpgrading = true;
    CurrentTimeDelay = timeDelay;
}

void Habitat::SetUpgradeCost(int cost) {
    CanUpgrade = true;
    UpgradeCost = cost;
}

void Habitat::SetAddingWolf(int wolfID, engine::Ref<TimeDelay> timeDelay) {
    IsAddingWolf = true;
    WolfBeingAdded = &CharacterDataContainer::GetCharacterData(wolfID);
    CurrentTimeDelay = timeDelay;
}

void Habitat::SetEndObj(engine::GameObject& habitatEndObj) {
    engine::GameObject* parent = habitatEndPos ? habitatEndPos.Get() : &Owner();
    engine::Transform& t = habitatEndObj.transform;
    t.SetParent(&parent->transform, false);
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    t.SetLocalPosition(engine::Vector3(0, 0, 0));
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    habitatEndObj.SetActive(true);
}

}  // namespace Kestrune
