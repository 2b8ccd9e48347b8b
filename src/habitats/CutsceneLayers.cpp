/*
 * Names layers 13 and 14 through the engine's static LayerMask, so no instance is needed.
 */
#include "habitats/CutsceneLayers.h"

#include "engine/physics/LayerMask.h"

namespace Kestrune {

void CutsceneLayers::Register() {
    engine::LayerMask::SetLayerName(CUTSCENE_CHARACTER, "CutsceneCharacter");
    engine::LayerMask::SetLayerName(SPECIAL_CAMERA, "SpecialCamera");
}

}  // namespace Kestrune
