#include "engine/ui/KeyInput.h"

#include <array>
#include <cstdint>

#include "engine/Engine.h"

namespace engine::ui {

namespace {
constexpr std::size_t KEY_COUNT = 3;
struct KeyFrames {
    const Engine* engine = nullptr;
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
    frames.engine = engine;
    frames.downFrame[static_cast<std::size_t>(key)] = engine->Time().frameCount + 1;
}

bool KeyInput::GetKeyDown(Key key) {
    const Engine* engine = Engine::Current();
    const auto& frames = Frames();
    return engine && frames.engine == engine &&
           frames.downFrame[static_cast<std::size_t>(key)] == engine->Time().frameCount;
}

}  // namespace engine::ui
