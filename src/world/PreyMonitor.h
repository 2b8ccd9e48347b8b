#pragma once

#include <vector>

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace Kestrune {

class AnimalAnimStateMonitor;
class AnimalPrey;
class PreyOverlay;
class PreyOverlaySpawner;
class PreySpawner;

// The creatures on routes and their overlays: shows or hides every overlay (hidden while the player's
// wolf flies or lies down), switches fear for all, removes creatures, and makes a tapped creature the
// target. Removed creatures and overlays are forgotten as they go.
class PreyMonitor : public engine::Component {
public:
    static constexpr float HIDE_NEW_OVERLAY_DELAY = 0.5f;

    engine::Ref<AnimalAnimStateMonitor> animalAnimStateMonitor;
    engine::Event<PreyMonitor, AnimalPrey&> PreyTargeted;
    // Tells the listeners a creature was picked as the target.
    void AnnounceTargeted(AnimalPrey& prey) { PreyTargeted.Raise(prey); }

    AnimalPrey* TargetPrey() const;
    void SetTargetPrey(AnimalPrey* prey);
    bool HidingOverlays() const { return hidingOverlays; }
    // The creatures that still exist.
    std::vector<AnimalPrey*> Preys();
    std::vector<PreyOverlay*> Overlays();

    void OnCreate() override;
    void OnBegin() override;

    void ShowOverlays();
    void HideOverlays();
    void ToggleOverlayVisibility(bool show);
    void TogglePreyFearBehaviour(bool on);
    void DestroyAllPrey();
    void DestroyPrey(PreyType kind);
    void DestroyPrey(AnimalType kind);
    void HandleNewPrey(AnimalPrey& prey);
    void HandleNewPreyOverlay(PreyOverlay& overlay);
    void RemoveOverlay(PreyOverlay& overlay);
    void SetTargetedPrey(PreyOverlay& overlay);
    void FixedOverlaysOnCharacterChange(engine::Transform& wolf);

private:
    void Prune();

    engine::Ref<PreyOverlaySpawner> preyOverlaySpawner;
    engine::Ref<PreySpawner> preySpawner;
    engine::Ref<AnimalPrey> targetPrey;
    std::vector<engine::Ref<PreyOverlay>> preyOverlays;
    std::vector<engine::Ref<AnimalPrey>> preys;
    bool hidingOverlays = false;
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
