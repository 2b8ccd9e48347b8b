#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

enum class ChestParticleName : int { Ground = 0, Glow = 1, RewardGlow = 2 };

// An effect to make: its template (prefab name) at the world position of a marker.
struct SceneObjectInstantiateInfo {
    std::string templateName;
    engine::Ref<engine::GameObject> position;
};

// A chest model of the opening show: its effects, its opening and where the cards start.
class ChestInteractible : public engine::Component {
public:
    std::map<ChestParticleName, SceneObjectInstantiateInfo> chestParticleDictionary;
    engine::Ref<engine::GameObject> movementAnimation;  // effects are attached to it
    engine::Ref<engine::GameObject> cardInitialPosition;
    int chestSlotIndex = 0;
    bool opened = false;  // the "OpenChest" trigger has been given

    engine::Event<ChestInteractible, int> OnInteracted;

    void Open() { opened = true; }
    // The spawned effect, or none when the chest has no such effect.
    engine::GameObject* InstantiateParticle(ChestParticleName name);
    const SceneObjectInstantiateInfo* GetParticleInfo(ChestParticleName name) const;
    void OnInteraction() { OnInteracted.Raise(chestSlotIndex); }
};

}  // namespace Kestrune
