#pragma once

namespace Kestrune {

// The game's own track kinds of cutscene timelines, registered into engine::TrackKinds:
//   "dialogue"              {"autoSkipAtEnd": B, "autoSkipTimes": [S...], "unskippable": B}
//   "automaticMovement"     {"warpTo": B, "rotation": DEG, "moveSpeed": "Walk"|"Run",
//                            "destination": [x,y,z], "faceDir": B, "dirToFace": [x,y,z]}
//   "independentAnimation"  {"setParameter": B, "paramName": S, "paramType": "BOOL"|"TRIGGER"|"FLOAT",
//                            "setBoolToTrue": B, "floatValue": N, "adjustPersonality": B,
//                            "personality": "Alpha"|..., "updateVelocity": B, "xVelocity": N, "zVelocity": N}
// Every field may be left out (its default). The dialogue track is bound to the cutscene player, the
// other two to actors. Called before any cutscene asset is read; harmless twice.
void RegisterCutsceneTrackKinds();

}  // namespace Kestrune
