/*
 * Checks built scenes against a fixed list of component fields that must be set. Each list entry
 * is a function that scans the engine for one component type and reports the objects where its
 * field is empty; the public function runs them all into one result.
 */
#include "scenes/RequiredReferences.h"

#include <functional>

#include "app/BattleState.h"
#include "app/Trans.h"
#include "battle/IPlayerActionSelection.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "progression/chests/ChestContentSpawner.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

namespace {

using Finder = std::function<void(const engine::Engine&, std::vector<MissingReference>&)>;

// One required reference of a component type: its field's name and whether it is set.
template <class C>
Finder Require(const char* component, const char* field, std::function<bool(const C&)> isSet) {
    // The copy capture holds the two name pointers, not their text, so they must be string
    // literals or live as long as the list.
    return [=](const engine::Engine& engine, std::vector<MissingReference>& missing) {
        for (C* found : engine.FindObjectsOfType<C>(true))
            if (!isSet(*found)) missing.push_back({component, field, found->Owner().Path()});
    };
}

// Both names come from the same tokens as the field access, so a report cannot drift from the
// code: (Trans, homeButton) reports "Trans" and "homeButton". The cast accepts plain pointers and
// other types with an explicit bool conversion.
#define KESTRUNE_REQUIRE(Type, field) \
    Require<Type>(#Type, #field, [](const Type& c) { return static_cast<bool>(c.field); })

const std::vector<Finder>& Required() {
    static const std::vector<Finder> required = {
        // The chest viewer covers the switch to its pages with this transition.
        KESTRUNE_REQUIRE(ChestContentSpawner, plainTransController),
        KESTRUNE_REQUIRE(UIFramework, uiRoot),
        KESTRUNE_REQUIRE(Trans, spawnPoint),
        KESTRUNE_REQUIRE(Trans, factsLabel),
        KESTRUNE_REQUIRE(Trans, loadingParent),
        KESTRUNE_REQUIRE(Trans, homeButton),
        KESTRUNE_REQUIRE(BattleState, turnBasedBattleController),
        KESTRUNE_REQUIRE(BattleState, battleArenaResource),
        KESTRUNE_REQUIRE(BattleState, battleSelectionHandler),
        KESTRUNE_REQUIRE(BattleState, battleUIManager),
        KESTRUNE_REQUIRE(BattleState, battleOverlayManager),
        KESTRUNE_REQUIRE(BattleState, battleCamera),
        KESTRUNE_REQUIRE(BattleState, abilitySelectionUI),
        KESTRUNE_REQUIRE(BattleState, uiRoot),
        // The turns of the scene's battle and of the headless one alike.
        KESTRUNE_REQUIRE(TurnBasedBattleController, battleArenaResource),
        KESTRUNE_REQUIRE(TurnBasedBattleController, actionExecutionHandler),
        KESTRUNE_REQUIRE(TurnBasedBattleController, playerAbilitySelectionHandler),
        KESTRUNE_REQUIRE(TurnBasedBattleController, battleAI),
    };
    return required;
}

#undef KESTRUNE_REQUIRE

}  // namespace

// Results follow the list's order, then the engine's order of objects. A type with no object in
// the scene adds nothing, so an empty result does not prove that the component exists.
std::vector<MissingReference> FindMissingReferences(const engine::Engine& engine) {
    std::vector<MissingReference> missing;
    for (const Finder& find : Required()) find(engine, missing);
    return missing;
}

}  // namespace Kestrune
