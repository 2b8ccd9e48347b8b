/*
 * Paddles a boat inside a pond and records when splash objects appear, how long they last and at
 * what height they lie. The splash prefab is registered under a test name whose factory notes each
 * object and its game time, and the boat's Splasher is told to use that name. A separate test
 * checks the bounds of the water box built from the pond object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "world/Splasher.h"
#include "world/WaterBox.h"
#include "world/WaterSplashTrigger.h"

namespace {

using namespace Kestrune;
using engine::Vector3;

// A pond 10 by 10 with its surface at 1, and a boat that may carry a Splasher.
class SplashTest : public test::EngineFixture {
protected:
    SplashTest() {
        engine::Prefabs::Register("TestSplash", [this](engine::GameObject* parent) {
            engine::GameObject* splash = engine.CreateObject("TestSplash", parent);
            splashes.emplace_back(splash);
            times.push_back(engine::Time::GameTime());
            return splash;
        });
        Build([&] {
            engine::GameObject* pond = Create("Pond");
            pond->transform.SetPosition({0, 1, 0});
            auto* volume = pond->AddComponent<engine::BoxCollider>();
            // The collider is centred on the pond at y = 1, so its upper face is at y = 2, yet the
            // water surface counts as 1, the height of the object's centre.
            volume->SetSize({10, 2, 10});
            volume->SetTrigger(true);
            pond->AddComponent<WaterSplashTrigger>();
            boat = Create("Boat");
            boat->transform.SetPosition({0, 0.5f, -4});
            boat->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
            splasher = boat->AddComponent<Splasher>();
            splasher->splashToUse = "TestSplash";
        });
        RunFrames(2);
    }

    // Back and forth by 0.3 units a frame, inside the pond.
    void Paddle(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Even frames go forward and odd ones back, so the boat swings between z = -4 and -3.7
            // and stays over the water however long it paddles.
            boat->transform.SetPosition(boat->transform.Position() + Vector3(0, 0, frame % 2 ? -0.3f : 0.3f));
            RunFrames(1);
        }
    }

    std::vector<engine::Ref<engine::GameObject>> splashes;
    std::vector<double> times;
    engine::GameObject* boat = nullptr;
    Splasher* splasher = nullptr;
};

TEST_F(SplashTest, AWaterBoxReachesAHundredUnitsDownFromTheObjectsCentre) {
    engine::GameObject* pond = engine.FindObjectOfType<WaterSplashTrigger>()->Owner().transform.Parent()
                                   ? nullptr
                                   : &engine.FindObjectOfType<WaterSplashTrigger>()->Owner();
    ASSERT_TRUE(pond);
    WaterBox box;
    ASSERT_TRUE(WaterBox::FromObject(*pond, box));
    EXPECT_FLOAT_EQ(box.Top(), 1);
    // The box runs from y = 1 down to -99 and 5 units to each side, so the three points lie 0.1
    // inside or outside a limit.
    EXPECT_TRUE(box.Contains({4.9f, -98.9f, 0}));
    EXPECT_FALSE(box.Contains({5.1f, 0, 0}));
    EXPECT_FALSE(box.Contains({0, 1.1f, 0}));
}

TEST_F(SplashTest, AStillBoatNeverSplashesAndAMovingOneSplashesAtMostEverySixTenthsOfASecond) {
    ASSERT_TRUE(splasher->InWater());
    RunFor(2);
    EXPECT_TRUE(splashes.empty());

    // At about 0.01 s a frame this is 1 s of motion. Pairs start at 0 and 0.61 s; a third would be
    // due near 1.22 s, after the paddling has ended.
    Paddle(100);
    // Front and rear, on the surface: a pair at the first stroke (the boat had waited long enough) and
    // one more 0.6 s later.
    ASSERT_EQ(splashes.size(), 4u);
    EXPECT_NEAR(times[2] - times[0], 0.61, 0.011);
    EXPECT_NEAR(times[1] - times[0], 0.1, 0.011);
    // Now about 1.2 s after the first stroke: the splashes from 0 and 0.1 s have passed their
    // second, while those from 0.61 and 0.71 s have not.
    RunFor(0.2);
    // Each goes a second after it came.
    EXPECT_FALSE(splashes[0]);
    EXPECT_FALSE(splashes[1]);
    for (std::size_t i = 2; i < 4; ++i) {
        ASSERT_TRUE(splashes[i]);
        EXPECT_FLOAT_EQ(splashes[i]->transform.Position().y, 1);
    }
}

}  // namespace
