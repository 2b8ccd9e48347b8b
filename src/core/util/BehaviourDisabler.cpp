/*
 * Gathers the object's components once at creation, takes out the ignored ones and later switches
 * the rest together.
 */
#include "core/util/BehaviourDisabler.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Kestrune {

void BehaviourDisabler::OnCreate() {
    // Appends to what the list already holds, so entries put there beforehand are switched too.
    for (engine::Component* component : Owner().GetComponents<engine::Component>())
        behavioursToDisable.emplace_back(component);
    for (const auto& ignored : behavioursToIgnore) {
        std::erase_if(behavioursToDisable,
                      [&](const engine::Ref<engine::Component>& c) { return c.Get() == ignored.Get(); });
    }
}

void BehaviourDisabler::ToggleBehaviours(bool on) {
    for (const auto& ref : behavioursToDisable)
        if (engine::Component* component = ref.Get()) component->SetEnabled(on);
}

}  // namespace Kestrune
