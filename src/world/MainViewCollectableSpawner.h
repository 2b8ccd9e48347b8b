#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "ui/ports/InterfaceRef.h"

namespace Kestrune {

class Collectable;
class IOversightHub;

// Lays out the treasures of the main view, a set of `collectablesPerGroup` at a time on the spawn
// points below it, and lays out the next set (on other points where there are enough) when the last
// one of a set is found. The points still holding a treasure are saved, so a set survives restarts.
// Nothing is laid out until the intro story is complete.
class MainViewCollectableSpawner : public engine::Component {
public:
    static constexpr std::string_view CURRENT_KEY = "currentlyUsedSpawnPointIndices";
    static constexpr std::string_view PREVIOUS_KEY = "previouslyUsedSpawnedPointIndices";
    static constexpr std::string_view STORY_COMPLETE_KEY = "storyboard_isComplete";
    static constexpr std::string_view PROGRESS_TERM = "ProgressTerm_TreasureFound";
    static constexpr std::string_view ODDS_ERROR = "YOUR ODDS DONT EQUATE TO 100%";

    struct SpawnPoint {
        engine::Vector3 position;
        engine::Quaternion localRotation;
    };

    // Every active object below the spawner, depth first, taken at creation.
    std::vector<SpawnPoint> spawnPoints;
    int cSpawnPoints = 0;
    // Index 0 almost always, 1 one time in 200, never 2.
    static constexpr std::array<float, 3> collectableOdds = {0.995f, 0.05f, 0.f};
    int collectablesPerGroup = 0;
    std::vector<int> currentlyUsedSpawnPointIndices;
    int cCurrentlyUsedSpawnPoints = 0;
    std::vector<int> previouslyUsedSpawnedPointIndices;
    // Template names; the odds pick one.
    std::vector<std::string> collectablePrefabs;
    std::vector<engine::Ref<Collectable>> activeCollectables;
    InterfaceRef<IOversightHub> oversightModel;
    // The spawner's own draws, seeded at creation from the shared source without moving it on, so
    // laying out treasures leaves every other seeded draw of the game as it was.
    engine::Random random;

    // After each find: found in the current set, treasures per set, the message's term.
    engine::Event<MainViewCollectableSpawner, int, int, std::string_view> CollectableFound;

    void OnCreate() override;
    void OnBegin() override;

    void SpawnCollectableSet();
    void SpawnNewCollectableSet();
    void IncrementCollectedItem(Collectable& collectable);

    // -1 (logged) when the draw lands beyond the odds.
    int GetRandomCollectableIndex();

private:
    void Reset();
    // False (logged) when a saved spawn point is not one of this scene's.
    bool SavedIndicesFit() const;
    void SpawnCollectableAtSpawnPoint(int collectableIndex, int spawnPointIndex);
    void SpawnRandomCollectableAtSpawnPoint(int spawnPointIndex);
    void RemoveCollectableFromGroup(Collectable& collectable);
    bool IsActive(const Collectable& collectable) const;
    void SaveCurrent();

    // A treasure the spawner listens to until it is found.
    struct Listening {
        engine::Ref<Collectable> collectable;
        engine::Connection payOut;
        engine::Connection bookkeeping;
    };
    // A treasure made from a template, taken again once it has been put away.
    struct Made {
        int collectableIndex;
        engine::Ref<Collectable> collectable;
    };
    Collectable* TakeFromPool(int collectableIndex);

    std::vector<Listening> listening_;
    std::vector<Made> made_;
    engine::Connection messageConnection_;
};

}  // namespace Kestrune
