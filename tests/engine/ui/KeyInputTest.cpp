/*
 * Checks that a key press queued between steps reads as down after the next step and is gone after
 * the one that follows. A press still waiting when its engine is destroyed must not show up in a
 * new engine built in the same storage.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/ui/KeyInput.h"

namespace {

using engine::ui::Key;
using engine::ui::KeyInput;

TEST(KeyInputTest, APressIsDownInTheNextFrameOnlyAndNeverInALaterEngineAtTheSameAddress) {
    std::optional<engine::Engine> engine;
    engine.emplace();
    engine->Step(0.01);
    KeyInput::Press(Key::F);
    EXPECT_FALSE(KeyInput::GetKeyDown(Key::F));
    engine->Step(0.01);
    EXPECT_TRUE(KeyInput::GetKeyDown(Key::F));
    EXPECT_FALSE(KeyInput::GetKeyDown(Key::Space));
    engine->Step(0.01);
    EXPECT_FALSE(KeyInput::GetKeyDown(Key::F));

    // Pressed for a frame the engine never reached; the next engine takes its place in memory.
    KeyInput::Press(Key::Escape);
    const engine::Engine* before = &*engine;
    engine.reset();
    engine.emplace();
    // Stops here if the address differs, because the loop would then prove nothing about storage
    // that is used again.
    ASSERT_EQ(&*engine, before);
    for (int frame = 0; frame < 5; ++frame) {
        engine->Step(0.01);
        EXPECT_FALSE(KeyInput::GetKeyDown(Key::Escape)) << "frame " << frame;
        EXPECT_FALSE(KeyInput::GetKeyDown(Key::F)) << "frame " << frame;
    }
}

}  // namespace
