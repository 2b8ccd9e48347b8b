#pragma once

namespace engine {

// The scene's drawing settings. Headless, they are only kept: a camera's before- and after-render
// steps (Camera::Render) may change them for that camera's draw.
class RenderSettings {
public:
    RenderSettings() = delete;

    static bool Fog() { return fog_; }
    static void SetFog(bool on) { fog_ = on; }

private:
    static inline bool fog_ = false;
};

}  // namespace engine
