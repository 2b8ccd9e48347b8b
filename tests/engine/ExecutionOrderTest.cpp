/*
 * Verifies the order in which component kinds get their frame and late-frame steps. Each kind
 * carries its order as a static constant on its class, and the components append their steps to
 * one shared list that is compared as a whole. The fixture empties that list around a test, since
 * it lives at namespace scope and would otherwise carry steps over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ExecutionOrder.h"

namespace {

std::vector<std::string> steps;

// Records its per-frame steps under a name.
class Stepper : public engine::Component {
public:
    explicit Stepper(std::string name) : name(std::move(name)) {}
    void OnFrame() override { steps.push_back(name + ".frame"); }
    void OnLateFrame() override { steps.push_back(name + ".late"); }
    std::string name;
};

class Rig : public Stepper {
public:
    // The constant belongs to the class, so every Rig shares it, and it is found by name when a
    // derived class declares none.
    static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::CAMERA;
    using Stepper::Stepper;
};

class ZoomRig : public Rig {  // inherits the camera order
public:
    using Rig::Rig;
};

class Marker : public Stepper {
public:
    static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::SCREEN_PLACEMENT;
    using Stepper::Stepper;
};

class Early : public Stepper {
public:
    // A negative order comes before plain Steppers, which declare no order of their own.
    static constexpr int EXECUTION_ORDER = -5;
    using Stepper::Stepper;
};

class ExecutionOrderTest : public test::EngineFixture {
protected:
    ExecutionOrderTest() { steps.clear(); }
    ~ExecutionOrderTest() override { steps.clear(); }
};

TEST_F(ExecutionOrderTest, KindsStepByOrderAndEqualOrdersInTheOrderAdded) {
    // Added in the worst order: the marker and the rigs before what they follow.
    Create("marker")->AddComponent<Marker>("marker");
    // The rig and the zoom rig share one order, so the order of these two lines decides which of
    // them steps first. The same holds for body1 and body2.
    Create("rig")->AddComponent<Rig>("rig");
    Create("zoom")->AddComponent<ZoomRig>("zoom");
    Create("body1")->AddComponent<Stepper>("body1");
    Create("early")->AddComponent<Early>("early");
    Create("body2")->AddComponent<Stepper>("body2");
    RunFrames(1);
    // The frame steps of all kinds finish before the first late step, and both passes use the same
    // order. Creation order matters only between equals: body1 before body2, rig before zoom.
    const std::vector<std::string> expected{"early.frame", "body1.frame",  "body2.frame", "rig.frame",
                                            "zoom.frame",  "marker.frame", "early.late",  "body1.late",
                                            "body2.late",  "rig.late",     "zoom.late",   "marker.late"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(engine.Find("zoom")->GetComponent<ZoomRig>()->ExecutionOrderValue(),
              engine::ExecutionOrder::CAMERA);
}

TEST_F(ExecutionOrderTest, AKindAddedDuringAFrameTakesItsPlaceFromTheNextFrame) {
    Create("body")->AddComponent<Stepper>("body");
    class Spawner : public engine::Component {
    public:
        void OnFrame() override {
            // Spawns once only; otherwise the second frame would create another pair.
            if (done) return;
            done = true;
            // Its order lies before that of the body, which has already stepped in this frame, so
            // a kind put in place at once could upset the running pass.
            engine::CreateObject("early")->AddComponent<Early>("early");  // an order not seen yet
            engine::CreateObject("rig")->AddComponent<Rig>("rig");
        }
        bool done = false;
    };
    Create("spawner")->AddComponent<Spawner>();
    RunFrames(1);
    // The new components get neither a frame step nor a late step in the frame that creates them.
    EXPECT_EQ(steps, (std::vector<std::string>{"body.frame", "body.late"}));
    steps.clear();
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"early.frame", "body.frame", "rig.frame", "early.late",
                                               "body.late", "rig.late"}));
}

}  // namespace
