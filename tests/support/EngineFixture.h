#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "LogCapture.h"
#include "SharedStateScope.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace test {

// A fresh engine per test, stepped at a fixed delta, with every log line captured, the shared
// random source seeded and the engine's shared registries put back when the test ends.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.01;

    EngineFixture() { engine::Random::Shared().Seed(1); }

    void RunFrames(int frames, double delta = kStep) {
        for (int i = 0; i < frames; ++i) engine.Step(delta);
    }
    // Steps whole frames of kStep until `seconds` have passed in real time.
    void RunFor(double seconds) { RunFrames(static_cast<int>(std::llround(seconds / kStep))); }
    // Runs frames until the predicate holds (true) or `maxSeconds` passed (false).
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10) {
        for (double t = 0; t < maxSeconds; t += kStep) {
            if (done()) return true;
            engine.Step(kStep);
        }
        return done();
    }

    engine::GameObject* Create(std::string name, engine::GameObject* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent);
    }
    // Builds objects the way a scene or prefab build does: every OnCreate after the whole build.
    void Build(const std::function<void()>& builder) {
        engine.BeginBatch();
        builder();
        engine.EndBatch();
    }

    // First member, so it puts the registries back after the engine and its objects are gone.
    SharedStateScope sharedState;
    LogCapture log;
    engine::Engine engine;
};

}  // namespace test
