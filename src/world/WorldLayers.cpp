/*
 * Gives the layer numbers 8 to 12 their names in the engine's layer table, so that the two can be
 * matched.
 */
#include "world/WorldLayers.h"

#include "engine/physics/LayerMask.h"

namespace Kestrune {

void WorldLayers::Register() {
    engine::LayerMask::SetLayerName(TERRAIN, "terrain");
    engine::LayerMask::SetLayerName(HORSE, "Horse");
    engine::LayerMask::SetLayerName(ANIMAL, "Animal");
    engine::LayerMask::SetLayerName(BATTLE_ENTITY, "BattleEntity");
    engine::LayerMask::SetLayerName(QUEST, "Quest");
}

}  // namespace Kestrune
