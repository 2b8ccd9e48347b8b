/*
 * Answers each PreySpawned event by building an overlay that follows the new creature, then passes
 * it on through OverlaySpawned. It relies on the creature being named and its isPrey flag and kind
 * being set before the event.
 */
#include "world/PreyOverlaySpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/UIFollowTarget.h"
#include "world/AnimalPrey.h"
#include "world/PreyOverlay.h"
#include "world/PreySpawner.h"

namespace Kestrune {

void PreyOverlaySpawner::OnCreate() {
    preySpawner = Owner().GetComponent<PreySpawner>();
    if (PreySpawner* spawner = preySpawner.Get())
        preySpawned_ =
            spawner->PreySpawned.Subscribe([this](AnimalPrey& creature) { SpawnPreyOverlay(creature); });
}

void PreyOverlaySpawner::SpawnPreyOverlay(AnimalPrey& creature) {
    UIOverlayDisplayer* displayer = overlayDisplayer.Get();
    // Without a displayer the creature simply goes without a tap overlay, and nothing is logged.
    if (!displayer) return;
    const std::string& name = creature.isPrey ? huntPreyOverlayTemplate : battlePreyOverlayTemplate;
    UIFollowTarget* follow = displayer->SpawnUIOverlayForTransform(&creature.Owner(), name, OVERLAY_HEIGHT);
    // A failed spawn and a template lacking the component both end as null and share the error
    // below.
    PreyOverlay* overlay = follow ? follow->Owner().GetComponent<PreyOverlay>() : nullptr;
    if (!overlay) {
        engine::Log::Error("Overlay template " + name + " has no PreyOverlay");
        return;
    }
    // Named as its creature, so a tap can find it by path.
    overlay->Owner().SetName(creature.Owner().Name());
    // Bound before the announcement, so listeners receive an overlay that already knows its
    // creature.
    overlay->SetPrey(creature);
    OverlaySpawned.Raise(*overlay);
}

}  // namespace Kestrune
