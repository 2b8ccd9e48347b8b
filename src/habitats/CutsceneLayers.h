#pragma once

namespace Kestrune {

// The layers the breeding stage, the habitat row and the cinematics put their bodies and cameras on;
// the world's tap masks leave them out.
class CutsceneLayers {
public:
    static constexpr int CUTSCENE_CHARACTER = 13;
    static constexpr int SPECIAL_CAMERA = 14;

    // Names the layers; harmless to call again.
    static void Register();
};

}  // namespace Kestrune
