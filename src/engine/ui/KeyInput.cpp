#include "engine/ui/KeyInput.h"

#include <array>
#include <cstdint>

#include "engine/Engine.h"

namespace engine::ui {

namespace {
constexpr std::size_t KEY_COUNT = 3;
struct KeyFrames {
    const Engine* engine = nullptr;
    // Lives exactly as long as `engine`: a later engine at the same address finds it gone, so a
    // press made for the old engine's next frame never lands in the new one's.
    Connection engineAlive;
    std::array<std::int64_t, KEY_COUNT> downFrame{};
};
KeyFrames& Frames() {
    static KeyFrames frames;
    return frames;
}
}  // namespace

void KeyInput::Press(Key key) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    auto& frames = Frames();
    if (frames.engine != engine || !frames.engineAlive.Connected()) {
        frames = KeyFrames{};
        frames.engine = engine;
        frames.engineAlive = engine->FrameEnded.Subscribe([] {});
    }
    frames.downFrame[static_cast<std::size_t>(key)] = engine->Time().frameCount + 1;
}

bool KeyInput::GetKeyDown(Key key) {
    const Engine* engine = Engine::Current();
    const auto& frames = Frames();
    return engine && frames.engine == engine && frames.engineAlive.Connected() &&
           frames.downFrame[static_cast<std::size_t>(key)] == engine->Time().frameCount;
}

}  // namespace engine::ui
