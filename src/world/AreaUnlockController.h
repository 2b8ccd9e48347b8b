#pragma once

#include "abilities/EnvironmentArea.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "world/EnvironmentAreaTransformDictionary.h"

namespace Kestrune {

class Area;
class AreaLockOverlaySpawner;
class AreaUnlockData;
class IOversightHub;
class PlayerXpBank;
struct IntIdEventArgs;

// Opens and closes the territories: a territory is open once the player's level has unlocked it, or
// while the player is VIP. Opening hides its barriers and clouds, shows its ocean and removes its lock
// overlay; closing does the reverse. Every change raises AreaAccessibilityChanged.
class AreaUnlockController : public engine::Component {
public:
    engine::Ref<Area> areaData;
    engine::Ref<AreaUnlockData> areaUnlockData;
    engine::Ref<AreaLockOverlaySpawner> areaLockOverlaySpawner;

    engine::Event<AreaUnlockController, EnvironmentArea, bool> AreaAccessibilityChanged;

    // Developer aid: each press of Space in developer mode unlocks the territories of the next
    // four levels (4, then 8, and so on) and saves them like earned ones.
    static constexpr int DEVELOPER_LEVEL_STEP = 4;

    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RefreshTrueAreaStates();
    void ToggleAreaAcessibility(EnvironmentArea area, bool accessible);
    void ToggleAllAreasAccessibility(bool accessible);
    void UnlockLevelUnlockedAreas(int level);
    void MakeAllAreasAccessibleToVIP();
    bool CanToggleAreaAccessibility(bool accessible, EnvironmentArea area) const;
    void SpawnLockedAreaOverlays();
    void SpawnLockedAreaOverlay(EnvironmentArea area);
    void DestroyOverlay(EnvironmentArea area);
    void Initialize();
    void SubscribeToEvents();
    void OnPlayerLevelUp(PlayerXpBank& sender, const IntIdEventArgs& args);

    bool IsInitialized() const { return initialized; }
    // The lock overlay shown over the area, or none.
    engine::GameObject* OverlayOf(EnvironmentArea area) const;

private:
    static bool IsVip();

    IOversightHub* oversightModel = nullptr;
    EnvironmentAreaTransformDictionary areaOverlaysByArea;
    bool initialized = false;
    // The level the next developer Space press unlocks as.
    int catsmewos = DEVELOPER_LEVEL_STEP;
    engine::Connection levelChanged_;
    engine::Connection vipStarted_;
};

}  // namespace Kestrune
