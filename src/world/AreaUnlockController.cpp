/*
 * Opens and closes territories from two records in AreaUnlockData: unlocked, which is earned by
 * level, and accessible, which is how the world stands now. Levels set both through
 * UnlockLevelUnlockedAreas, while VIP changes accessibility without calling UnlockArea. Both go
 * through ToggleAreaAcessibility, which switches the scene nodes, stores the state, swaps the
 * overlay and raises the event that others follow.
 */
#include "world/AreaUnlockController.h"

#include "core/util/DeveloperMode.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/KeyInput.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/StoreStandIns.h"
#include "wolves/levels/PlayerXpBank.h"
#include "world/Area.h"
#include "world/AreaLockOverlaySpawner.h"
#include "world/AreaUnlockData.h"

namespace Kestrune {

// The order matters: SubscribeToEvents finds the hub that the level check reads, and the saved
// record is loaded before levels are compared with it. Overlays come last, when it is settled
// which areas stay closed.
void AreaUnlockController::OnBegin() {
    SubscribeToEvents();
    if (!initialized) Initialize();
    // A level saved before its areas were: what it has earned opens now.
    if (PlayerXpBank* bank = oversightModel ? oversightModel->GetPlayerXpBank() : nullptr)
        UnlockLevelUnlockedAreas(bank->PlayerLevel());
    if (IsVip()) ToggleAllAreasAccessibility(true);
    vipStarted_ = StoreStandIns::VipStarted().Subscribe([this] { MakeAllAreasAccessibleToVIP(); });
    SpawnLockedAreaOverlays();
}

// In developer mode each press of Space opens the areas up to the level in catsmewos, then raises
// that level for the next press.
void AreaUnlockController::OnFrame() {
    if (!DeveloperMode::IsOn() || !engine::ui::KeyInput::GetKeyDown(engine::ui::Key::Space)) return;
    UnlockLevelUnlockedAreas(catsmewos);
    if (AreaUnlockData* data = areaUnlockData.Get()) data->SaveUnlockedAreas();
    catsmewos += DEVELOPER_LEVEL_STEP;
}

// Both handlers capture this, so they must not outlive the component.
void AreaUnlockController::OnDestroy() {
    levelChanged_.Disconnect();
    vipStarted_.Disconnect();
}

void AreaUnlockController::SubscribeToEvents() {
    oversightModel = IOversightHub::Find(Owner().OwnerEngine());
    PlayerXpBank* bank = oversightModel ? oversightModel->GetPlayerXpBank() : nullptr;
    // Without a bank only the level subscription is missing; the saved areas and VIP still work.
    if (!bank) {
        engine::Log::Error(
            "AreaUnlockController found no player experience bank; levels will not open areas");
        return;
    }
    levelChanged_ = bank->PlayerLevelChanged.Subscribe(
        [this](PlayerXpBank& sender, const IntIdEventArgs& args) { OnPlayerLevelUp(sender, args); });
}

void AreaUnlockController::Initialize() {
    AreaUnlockData* data = areaUnlockData.Get();
    // initialized stays false here, so the next method that needs the data tries to load it again.
    if (!data) {
        engine::Log::Error("AreaUnlockController has no AreaUnlockData; every territory stays closed");
        return;
    }
    data->LoadUnlockedAreas();
    initialized = true;
}

bool AreaUnlockController::IsVip() {
    return IVipSubscription::PlayerIsVip();
}

// Brings accessibility back in line with what has been earned, for instance once VIP is over. If
// only Home, Bulls and GrisBear are unlocked while all areas are accessible, those three stay open
// and the rest are closed.
void AreaUnlockController::RefreshTrueAreaStates() {
    if (!initialized) Initialize();
    if (IsVip()) {
        ToggleAllAreasAccessibility(true);
        return;
    }
    AreaUnlockData* data = areaUnlockData.Get();
    if (!data) return;
    for (const AreaRow& row : Area::AREA_TABLE) {
        const bool unlocked = data->IsAreaUnlocked(row.area);
        const bool accessible = data->IsAreaAccessible(row.area);
        if (unlocked && !accessible) {
            ToggleAreaAcessibility(row.area, true);
            DestroyOverlay(row.area);
        } else if (accessible && !unlocked) {
            ToggleAreaAcessibility(row.area, false);
        }
    }
}

void AreaUnlockController::OnPlayerLevelUp(PlayerXpBank&, const IntIdEventArgs& args) {
    UnlockLevelUnlockedAreas(args.ID);
    if (AreaUnlockData* data = areaUnlockData.Get()) data->SaveUnlockedAreas();
}

// Goes through the whole table, so a jump of several levels misses nothing: level 9 opens Bulls
// (2), GrisBear (4) and Doomshroud (8), but not Rhino (12). Areas already unlocked are skipped.
void AreaUnlockController::UnlockLevelUnlockedAreas(int level) {
    if (!initialized) Initialize();
    AreaUnlockData* data = areaUnlockData.Get();
    if (!data) return;
    for (const AreaRow& row : Area::AREA_TABLE) {
        if (row.levelRequirement > level || data->IsAreaUnlocked(row.area)) continue;
        // An area that VIP has already opened needs no toggle and raises no event; it is only
        // recorded as earned.
        if (!data->IsAreaAccessible(row.area)) ToggleAreaAcessibility(row.area, true);
        data->UnlockArea(row.area);
        data->SaveUnlockedAreas();
        DestroyOverlay(row.area);
    }
}

void AreaUnlockController::MakeAllAreasAccessibleToVIP() {
    ToggleAllAreasAccessibility(true);
}

void AreaUnlockController::ToggleAllAreasAccessibility(bool accessible) {
    // Home is left out, so it can never be closed from here.
    for (const auto& [area, name] : EnumEntries<EnvironmentArea>::entries)
        if (area != EnvironmentArea::Home && CanToggleAreaAccessibility(accessible, area))
            ToggleAreaAcessibility(area, accessible);
}

bool AreaUnlockController::CanToggleAreaAccessibility(bool accessible, EnvironmentArea area) const {
    const AreaUnlockData* data = areaUnlockData.Get();
    return data && data->IsAreaAccessible(area) != accessible;
}

void AreaUnlockController::ToggleAreaAcessibility(EnvironmentArea area, bool accessible) {
    AreaUnlockData* data = areaUnlockData.Get();
    // Returning on an unchanged state means listeners hear of real changes only, and creatures are
    // not spawned or cleared twice.
    if (!data || data->IsAreaAccessible(area) == accessible) return;
    if (const Area* nodes = areaData.Get()) {
        // The blockade and clouds show while the area is closed, the ocean node while it is open.
        // An area without one of these nodes skips it.
        if (auto* blockade = Area::NodeOf(nodes->blockadeParentByArea, area))
            blockade->SetActive(!accessible);
        if (auto* ocean = Area::NodeOf(nodes->oceanParentByArea, area)) ocean->SetActive(accessible);
        if (auto* clouds = Area::NodeOf(nodes->cloudParentByArea, area)) clouds->SetActive(!accessible);
    }
    data->StoreAreaAccessibility(area, accessible);
    if (accessible)
        DestroyOverlay(area);
    else
        SpawnLockedAreaOverlay(area);
    // Raised last, so that listeners find the nodes, the stored state and the overlay already
    // changed.
    AreaAccessibilityChanged.Raise(area, accessible);
}

void AreaUnlockController::SpawnLockedAreaOverlays() {
    const AreaUnlockData* data = areaUnlockData.Get();
    if (!data) return;
    for (const auto& [area, name] : EnumEntries<EnvironmentArea>::entries)
        if (!data->IsAreaAccessible(area)) SpawnLockedAreaOverlay(area);
}

void AreaUnlockController::SpawnLockedAreaOverlay(EnvironmentArea area) {
    if (area == EnvironmentArea::Home) return;
    // Keeps one overlay per area. A recorded overlay whose node is gone reads as none, so it can
    // be made again.
    if (Area::NodeOf(areaOverlaysByArea, area)) return;
    AreaLockOverlaySpawner* spawner = areaLockOverlaySpawner.Get();
    if (!spawner) return;
    if (engine::GameObject* overlay = spawner->SpawnAreaLockedOverlay(area))
        areaOverlaysByArea[area] = overlay;
}

void AreaUnlockController::DestroyOverlay(EnvironmentArea area) {
    // The removal waits for the end of the frame, so the record goes now: a close in the same frame
    // makes a fresh overlay.
    if (engine::GameObject* overlay = Area::NodeOf(areaOverlaysByArea, area)) engine::Destroy(overlay);
    areaOverlaysByArea.erase(area);
}

engine::GameObject* AreaUnlockController::OverlayOf(EnvironmentArea area) const {
    return Area::NodeOf(areaOverlaysByArea, area);
}

}  // namespace Kestrune
