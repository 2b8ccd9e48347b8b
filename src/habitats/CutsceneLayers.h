#pragma once

namespace Kestrune {

// The layers the breeding stage and the cinematics put their bodies and cameras on.
class CutsceneLayers {
public:
    static constexpr int CUTSCENE_CHARACTER = 13;
    static constexpr int SPECIAL_CAMERA = 14;

    // Names the layers; harmless to call again.
    static void Register();
};

}  // namespace Kestrune
