/*
 * Finds a chest's effect by name and spawns it under movementAnimation, or under the chest itself
 * when that is unset, giving null when the effect has no entry or no template.
 */
#include "progression/chests/ChestInteractible.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"

namespace Kestrune {

const SceneObjectInstantiateInfo* ChestInteractible::GetParticleInfo(ChestParticleName name) const {
    const auto it = chestParticleDictionary.find(name);
    return it == chestParticleDictionary.end() ? nullptr : &it->second;
}

engine::GameObject* ChestInteractible::InstantiateParticle(ChestParticleName name) {
    const SceneObjectInstantiateInfo* info = GetParticleInfo(name);
    if (info == nullptr || info->templateName.empty()) return nullptr;
    engine::GameObject* parent = movementAnimation ? movementAnimation.Get() : &Owner();
    engine::GameObject* effect = engine::Prefabs::Instantiate(info->templateName, parent);
    if (effect == nullptr) return nullptr;
    // The marker sets only the world position, not the parent. The effect then takes the chest's
    // layer.
    if (info->position) effect->transform.SetPosition(info->position->transform.Position());
    effect->SetLayer(Owner().Layer());
    return effect;
}

}  // namespace Kestrune
