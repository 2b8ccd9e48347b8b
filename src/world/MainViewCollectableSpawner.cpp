/*
 * Turns the active objects below the spawner into spawn points and keeps one set of treasures on
 * them across runs. OnCreate has to come before any spawning, since it fills the points and caps
 * the set size that later index checks rely on. A set comes from the saved indices or from a fresh
 * draw, and both ways end in SpawnCollectableAtSpawnPoint, which reuses or makes a treasure and
 * listens for its hit. A hit pays out, takes the treasure off the set, saves what is left and
 * raises CollectableFound.
 */
#include "world/MainViewCollectableSpawner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "platform/ArrayPrefs.h"
#include "wolves/currencies/IOversightHub.h"
#include "world/Collectable.h"
#include "world/MainViewCollectableUI.h"

namespace Kestrune {

namespace {

void CollectBelow(const engine::Transform& parent, std::vector<MainViewCollectableSpawner::SpawnPoint>& out) {
    for (const engine::Transform* child : parent.Children()) {
        // Skipping an inactive object also skips everything below it, so a whole branch of points
        // can be switched off at its top.
        if (!child->Owner().ActiveInHierarchy()) continue;
        out.push_back({child->Position(), child->LocalRotation()});
        CollectBelow(*child, out);
    }
}

}  // namespace

void MainViewCollectableSpawner::OnCreate() {
    // Moving the spawner moves its children, so this must come before their world positions are
    // read.
    OwnerTransform().SetPosition({0, 0, 0});
    spawnPoints.clear();
    // Treasures are later created as children of this same object, so the points must be gathered
    // before the first one exists, or treasures would count as points.
    CollectBelow(OwnerTransform(), spawnPoints);
    cSpawnPoints = static_cast<int>(spawnPoints.size());
    // A set cannot hold more treasures than there are points: 10 wanted on 8 points becomes 8. The
    // saved lists are compared with this capped size.
    if (collectablesPerGroup > cSpawnPoints) collectablesPerGroup = cSpawnPoints;
    if (!oversightModel) oversightModel = engine::Service<IOversightHub>::Find();
    random = engine::Random::Shared().Branch(0x7EA5u);
}

void MainViewCollectableSpawner::OnBegin() {
    if (platform::ArrayPrefs::GetBool(STORY_COMPLETE_KEY)) SpawnCollectableSet();
    if (auto* ui = Owner().GetComponent<MainViewCollectableUI>())
        messageConnection_ = CollectableFound.Subscribe(
            [ui = engine::Ref<MainViewCollectableUI>(ui)](int found, int total, std::string_view term) {
                if (MainViewCollectableUI* message = ui.Get())
                    message->ShowUpdatedTreasuresFound(found, total, term);
            });
}

void MainViewCollectableSpawner::SpawnCollectableSet() {
    const std::vector<int> current = platform::ArrayPrefs::GetIntArray(CURRENT_KEY);
    const std::vector<int> previous = platform::ArrayPrefs::GetIntArray(PREVIOUS_KEY);
    currentlyUsedSpawnPointIndices.insert(currentlyUsedSpawnPointIndices.end(), current.begin(),
                                          current.end());
    previouslyUsedSpawnedPointIndices.insert(previouslyUsedSpawnedPointIndices.end(), previous.begin(),
                                             previous.end());
    cCurrentlyUsedSpawnPoints = static_cast<int>(currentlyUsedSpawnPointIndices.size());
    // A saved previous list of another length, say 5 entries when a set now has 6, does not belong
    // to this layout. Both lists are then dropped and a new set is drawn without avoiding any
    // points.
    if (static_cast<int>(previouslyUsedSpawnedPointIndices.size()) != collectablesPerGroup ||
        !SavedIndicesFit())
        Reset();
    if (cCurrentlyUsedSpawnPoints == 0) {
        SpawnNewCollectableSet();
        return;
    }
    // Only the points are saved, not which treasure stood on them, so a restored point draws its
    // treasure anew.
    for (int index : currentlyUsedSpawnPointIndices) SpawnRandomCollectableAtSpawnPoint(index);
}

bool MainViewCollectableSpawner::SavedIndicesFit() const {
    // Saved indices come from an earlier run and may not match the scene: with 8 points, 0 to 7
    // fit and 8 does not. One bad index rejects both lists.
    for (const std::vector<int>* list : {&currentlyUsedSpawnPointIndices, &previouslyUsedSpawnedPointIndices})
        for (int index : *list)
            if (index < 0 || index >= cSpawnPoints) {
                engine::Log::Warning("Saved treasure spawn point " + std::to_string(index) +
                                     " is not one of the scene's " + std::to_string(cSpawnPoints) +
                                     "; a new set of treasures is laid out");
                return false;
            }
    return true;
}

// Clears only the lists in memory; the saved ones are overwritten when the next set is drawn.
void MainViewCollectableSpawner::Reset() {
    currentlyUsedSpawnPointIndices.clear();
    previouslyUsedSpawnedPointIndices.clear();
    cCurrentlyUsedSpawnPoints = 0;
}

// Expects the current list to be empty, since the drawn indices are appended to it.
void MainViewCollectableSpawner::SpawnNewCollectableSet() {
    std::vector<int> candidates;
    const int previousCount = static_cast<int>(previouslyUsedSpawnedPointIndices.size());
    // The last set's points are left out only if enough others remain. With 12 points and sets of
    // 5, 7 remain and the old ones are avoided; with 8 points only 3 remain, so all 8 are
    // candidates.
    const bool avoidPrevious = previousCount > 0 && cSpawnPoints - previousCount >= collectablesPerGroup;
    for (int index = 0; index < cSpawnPoints; ++index)
        if (!avoidPrevious ||
            std::find(previouslyUsedSpawnedPointIndices.begin(), previouslyUsedSpawnedPointIndices.end(),
                      index) == previouslyUsedSpawnedPointIndices.end())
            candidates.push_back(index);

    for (int i = 0; i < collectablesPerGroup && !candidates.empty(); ++i) {
        const int position = random.Range(0, static_cast<int>(candidates.size()));
        const int index = candidates[position];
        currentlyUsedSpawnPointIndices.push_back(index);
        // The previous list is overwritten slot by slot and ends up holding the new set. The
        // candidates were chosen before this loop, so the overwriting does not affect the draw.
        if (i < static_cast<int>(previouslyUsedSpawnedPointIndices.size()))
            previouslyUsedSpawnedPointIndices[i] = index;
        else
            previouslyUsedSpawnedPointIndices.push_back(index);
        // A drawn point leaves the candidates, so no point is used twice in a set.
        candidates.erase(candidates.begin() + position);
    }
    cCurrentlyUsedSpawnPoints = static_cast<int>(currentlyUsedSpawnPointIndices.size());
    for (int index : currentlyUsedSpawnPointIndices) SpawnRandomCollectableAtSpawnPoint(index);
    platform::ArrayPrefs::SetIntArray(CURRENT_KEY, currentlyUsedSpawnPointIndices);
    // Written only when a set is drawn. It keeps the full set while the current list shrinks with
    // each find, so the next draw knows which points to avoid.
    platform::ArrayPrefs::SetIntArray(PREVIOUS_KEY, previouslyUsedSpawnedPointIndices);
}

int MainViewCollectableSpawner::GetRandomCollectableIndex() {
    const float value = random.Value();
    float sum = 0;
    for (int i = 0; i < static_cast<int>(collectableOdds.size()); ++i) {
        // The odds are added up until the sum reaches the draw. A draw of 0.4 stops at 0.995 and
        // gives index 0; 0.997 passes that and stops at the next sum, giving index 1.
        sum += collectableOdds[i];
        if (value <= sum) return i;
    }
    engine::Log::Error(std::string(ODDS_ERROR));
    return -1;
}

void MainViewCollectableSpawner::SpawnRandomCollectableAtSpawnPoint(int spawnPointIndex) {
    SpawnCollectableAtSpawnPoint(GetRandomCollectableIndex(), spawnPointIndex);
}

Collectable* MainViewCollectableSpawner::TakeFromPool(int collectableIndex) {
    for (const Made& made : made_) {
        Collectable* collectable = made.collectable.Get();
        // Only a treasure of the same template that still exists and is switched off can be taken
        // again; one that is active may still be standing on a point.
        if (made.collectableIndex != collectableIndex || !collectable || collectable->Owner().ActiveSelf())
            continue;
        collectable->Owner().SetActive(true);
        collectable->OnObjectReuse();
        return collectable;
    }
    return nullptr;
}

void MainViewCollectableSpawner::SpawnCollectableAtSpawnPoint(int collectableIndex, int spawnPointIndex) {
    if (spawnPointIndex < 0 || spawnPointIndex >= cSpawnPoints) return;
    if (collectableIndex < 0 || collectableIndex >= static_cast<int>(collectablePrefabs.size())) {
        engine::Log::Error("No treasure template at index " + std::to_string(collectableIndex) +
                           "; spawn point " + std::to_string(spawnPointIndex) + " stays empty");
        return;
    }
    Collectable* collectable = TakeFromPool(collectableIndex);
    if (!collectable) {
        engine::GameObject* object =
            engine::Prefabs::Instantiate(collectablePrefabs[collectableIndex], &Owner());
        collectable = object ? object->GetComponent<Collectable>() : nullptr;
        if (!collectable) {
            engine::Log::Error("Treasure template '" + collectablePrefabs[collectableIndex] +
                               "' makes no treasure; spawn point " + std::to_string(spawnPointIndex) +
                               " stays empty");
            return;
        }
        // Remembered under its template index so that TakeFromPool can find it again; a reused
        // treasure is already in this list.
        made_.push_back({collectableIndex, collectable});
    }
    const SpawnPoint& point = spawnPoints[spawnPointIndex];
    collectable->OwnerTransform().SetPosition(point.position);
    collectable->OwnerTransform().SetLocalRotation(point.localRotation);
    Listening entry{collectable, {}, {}};
    // The payout has to hear the hit before the bookkeeping does: it pays only for treasures still
    // in the active list, and the bookkeeping removes them from it.
    entry.payOut =
        collectable->onCollectableHit.Subscribe([this](Collectable& c) { IncrementCollectedItem(c); });
    entry.bookkeeping =
        collectable->onCollectableHit.Subscribe([this](Collectable& c) { RemoveCollectableFromGroup(c); });
    listening_.push_back(std::move(entry));
    // RemoveCollectableFromGroup uses this index to free the right point, so it must be set afresh
    // at each placing.
    collectable->spawnPointIndex = spawnPointIndex;
    activeCollectables.emplace_back(collectable);
}

bool MainViewCollectableSpawner::IsActive(const Collectable& collectable) const {
    return std::any_of(activeCollectables.begin(), activeCollectables.end(),
                       [&](const engine::Ref<Collectable>& c) { return c.Get() == &collectable; });
}

void MainViewCollectableSpawner::IncrementCollectedItem(Collectable& collectable) {
    // A treasure already taken off the set has paid.
    if (!IsActive(collectable)) return;
    IOversightHub* hub = oversightModel.Get();
    if (!hub) {
        engine::Log::Error("A treasure was found with no game model in the scene; it pays nothing");
        return;
    }
    const engine::Vector3 where = collectable.OwnerTransform().Position();
    // Each find is worth one unit: a HORSESHOE goes in as the first amount and a GEM as the
    // second. The other types add nothing to the bank here.
    switch (collectable.GetCollectableType()) {
        case CollectableType::HORSESHOE:
            hub->AddResourcesToBankFromWorld(1, 0, 0, 0, where);
            break;
        case CollectableType::GEM:
            hub->AddResourcesToBankFromWorld(0, 1, 0, 0, where);
            break;
        case CollectableType::MEAT:
        case CollectableType::QUEST_ITEM:
            break;
    }
}

void MainViewCollectableSpawner::RemoveCollectableFromGroup(Collectable& collectable) {
    // A found collectable is heard once; a reused one is listened to afresh when it is placed.
    std::erase_if(listening_,
                  [&](const Listening& l) { return !l.collectable || l.collectable.Get() == &collectable; });
    // Guards against a second hit on the same treasure, which would otherwise save and announce
    // the find again.
    if (!IsActive(collectable)) return;
    const auto point = std::find(currentlyUsedSpawnPointIndices.begin(), currentlyUsedSpawnPointIndices.end(),
                                 collectable.spawnPointIndex);
    if (point != currentlyUsedSpawnPointIndices.end()) currentlyUsedSpawnPointIndices.erase(point);
    std::erase_if(activeCollectables,
                  [&](const engine::Ref<Collectable>& c) { return !c || c.Get() == &collectable; });
    // The new set is laid out before saving and announcing, so the saved list is not left empty
    // and the count below already refers to the new set.
    if (currentlyUsedSpawnPointIndices.empty()) SpawnNewCollectableSet();
    SaveCurrent();
    // Found is the set size minus the points still in use: with sets of 5 and 2 left it is 3.
    // After the last find the new set has 5 in use, so it is 0.
    CollectableFound.Raise(collectablesPerGroup - cCurrentlyUsedSpawnPoints, collectablesPerGroup,
                           PROGRESS_TERM);
}

// The count is taken from the list here, so this has to run after the list changes and before
// CollectableFound reads the count.
void MainViewCollectableSpawner::SaveCurrent() {
    platform::ArrayPrefs::SetIntArray(CURRENT_KEY, currentlyUsedSpawnPointIndices);
    cCurrentlyUsedSpawnPoints = static_cast<int>(currentlyUsedSpawnPointIndices.size());
}

}  // namespace Kestrune
