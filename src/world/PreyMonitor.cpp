/*
 * Keeps weak lists of the creatures and overlays that the two spawners on the same object
 * announce, and acts on them as groups. Wolf state changes pass through ToggleOverlayVisibility,
 * which switches all overlays at once. A tap travels from the overlay's event to SetTargetedPrey
 * and out again as PreyTargeted. Entries whose object is gone are dropped whenever a list is read
 * or extended.
 */
#include "world/PreyMonitor.h"

#include <algorithm>

#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "wolves/bodies/AnimalAnimStateMonitor.h"
#include "wolves/currencies/IOversightHub.h"
#include "world/AnimalPrey.h"
#include "world/PreyOverlay.h"
#include "world/PreyOverlaySpawner.h"
#include "world/PreySpawner.h"

namespace Kestrune {

AnimalPrey* PreyMonitor::TargetPrey() const {
    return targetPrey.Get();
}

void PreyMonitor::SetTargetPrey(AnimalPrey* prey) {
    targetPrey = prey;
}

void PreyMonitor::OnCreate() {
    // Both spawners must sit on this same object; one that is absent is skipped, and its list then
    // gets no entries by event.
    preyOverlaySpawner = Owner().GetComponent<PreyOverlaySpawner>();
    preySpawner = Owner().GetComponent<PreySpawner>();
    if (PreyOverlaySpawner* overlays = preyOverlaySpawner.Get())
        connections_.push_back(overlays->OverlaySpawned.Subscribe(
            [this](PreyOverlay& overlay) { HandleNewPreyOverlay(overlay); }));
    if (PreySpawner* spawner = preySpawner.Get())
        connections_.push_back(
            spawner->PreySpawned.Subscribe([this](AnimalPrey& prey) { HandleNewPrey(prey); }));
}

void PreyMonitor::OnBegin() {
    // An animation monitor assigned beforehand is kept; the engine is searched only when none is
    // set.
    if (!animalAnimStateMonitor)
        animalAnimStateMonitor = Owner().OwnerEngine().FindObjectOfType<AnimalAnimStateMonitor>();
    if (AnimalAnimStateMonitor* states = animalAnimStateMonitor.Get()) {
        // The event carries the new state, so it is inverted: flying = true asks for show = false.
        connections_.push_back(states->AnimalFlyingStateChanged.Subscribe(
            [this](bool flying) { ToggleOverlayVisibility(!flying); }));
        connections_.push_back(states->AnimalLyingStateChanged.Subscribe(
            [this](bool lying) { ToggleOverlayVisibility(!lying); }));
    }
    if (IOversightHub* hub = IOversightHub::Find(Owner().OwnerEngine()))
        connections_.push_back(hub->CurrentWolfChanged().Subscribe(
            [this](engine::Transform& wolf) { FixedOverlaysOnCharacterChange(wolf); }));
}

// A Ref tests false once its object no longer exists, so this needs no message from a destroyed
// creature.
void PreyMonitor::Prune() {
    std::erase_if(preys, [](const engine::Ref<AnimalPrey>& prey) { return !prey; });
    std::erase_if(preyOverlays, [](const engine::Ref<PreyOverlay>& overlay) { return !overlay; });
}

// Returns a separate list of plain pointers, so callers can loop while handlers change the stored
// one. Use the pointers at once, since they don't follow an object's destruction.
std::vector<AnimalPrey*> PreyMonitor::Preys() {
    Prune();
    std::vector<AnimalPrey*> live;
    for (const auto& prey : preys) live.push_back(prey.Get());
    return live;
}

std::vector<PreyOverlay*> PreyMonitor::Overlays() {
    Prune();
    std::vector<PreyOverlay*> live;
    for (const auto& overlay : preyOverlays) live.push_back(overlay.Get());
    return live;
}

// Acts only on a real change: a second show = false while already hidden does nothing.
void PreyMonitor::ToggleOverlayVisibility(bool show) {
    if (show && hidingOverlays)
        ShowOverlays();
    else if (!show && !hidingOverlays)
        HideOverlays();
}

void PreyMonitor::FixedOverlaysOnCharacterChange(engine::Transform&) {
    const AnimalAnimStateMonitor* states = animalAnimStateMonitor.Get();
    // A wolf change brings back hidden overlays if the state monitor reports flying or lying at
    // that moment; otherwise they stay as they are.
    if (states && (states->isFlying() || states->isLyingDown()) && hidingOverlays) ShowOverlays();
}

void PreyMonitor::ShowOverlays() {
    hidingOverlays = false;
    for (PreyOverlay* overlay : Overlays()) overlay->ShowPreyOverlay();
}

void PreyMonitor::HideOverlays() {
    // The flag is set before the loop and also decides how overlays created later start out.
    hidingOverlays = true;
    for (PreyOverlay* overlay : Overlays()) overlay->HidePreyOverlay();
}

void PreyMonitor::HandleNewPrey(AnimalPrey& prey) {
    Prune();
    preys.emplace_back(&prey);
}

void PreyMonitor::HandleNewPreyOverlay(PreyOverlay& overlay) {
    // An overlay arriving during a hidden phase is hidden 0.5 seconds later. Its follow target and
    // range widget are looked up in its OnBegin, and before that a hide could not switch them off.
    if (hidingOverlays) {
        // The weak reference lets the delayed action do nothing if the overlay is destroyed during
        // the wait.
        engine::Ref<PreyOverlay> later(&overlay);
        ComponentExtensions::PerformActionAfterDelay(
            *this,
            [later] {
                if (PreyOverlay* hidden = later.Get()) hidden->HidePreyOverlay();
            },
            HIDE_NEW_OVERLAY_DELAY);
    }
    Prune();
    preyOverlays.emplace_back(&overlay);
    connections_.push_back(
        overlay.PreyButtonPressed.Subscribe([this](PreyOverlay& tapped) { SetTargetedPrey(tapped); }));
    connections_.push_back(
        overlay.OverlayDestroyed.Subscribe([this](PreyOverlay& gone) { RemoveOverlay(gone); }));
}

void PreyMonitor::RemoveOverlay(PreyOverlay& overlay) {
    std::erase_if(preyOverlays,
                  [&overlay](const engine::Ref<PreyOverlay>& entry) { return entry.Get() == &overlay; });
}

void PreyMonitor::SetTargetedPrey(PreyOverlay& overlay) {
    AnimalPrey* prey = overlay.GetAnimalPrey();
    if (!prey) return;
    // Stored before the announcement, so a listener that calls TargetPrey already gets the new
    // creature. SetTargetPrey stores without announcing.
    targetPrey = prey;
    AnnounceTargeted(*prey);
}

void PreyMonitor::DestroyAllPrey() {
    for (const auto& prey : preys)
        if (AnimalPrey* live = prey.Get()) engine::Destroy(&live->Owner());
    preys.clear();
}

void PreyMonitor::DestroyPrey(PreyType kind) {
    // Loops over the copy from Preys; the stored entries fall out at a later prune.
    for (AnimalPrey* prey : Preys())
        if (prey->isPrey && prey->preyType == kind) engine::Destroy(&prey->Owner());
}

void PreyMonitor::DestroyPrey(AnimalType kind) {
    for (AnimalPrey* prey : Preys())
        if (!prey->isPrey && prey->animalType == kind) engine::Destroy(&prey->Owner());
}

void PreyMonitor::TogglePreyFearBehaviour(bool on) {
    for (AnimalPrey* prey : Preys()) prey->canBeScared = on;
}

}  // namespace Kestrune
