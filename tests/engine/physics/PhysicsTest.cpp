/*
 * Checks raycasts, layer masks and trigger messages on small scenes of boxes and spheres built by
 * the fixture's helpers. Raycasts are queried directly after the scene is set up, without running
 * a frame, and are compared by the name of the object hit. Trigger tests attach a TriggerJournal
 * to the objects, move or remove colliders, run frames and compare the journal, whose order
 * matters. Distances rest on new boxes being one unit wide, so a box at z = 5 has its near face at
 * 4.5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

// Writes each trigger message as "receiver enter/exit other". Several components share one
// journal, which shows the order of messages across objects. The vector is held by reference and
// must exist for as long as messages can arrive.
class TriggerJournal : public engine::Component {
public:
    explicit TriggerJournal(std::vector<std::string>& journal) : journal_(journal) {}
    void OnTriggerEnter(engine::Collider& other) override {
        journal_.push_back(Owner().Name() + " enter " + other.Owner().Name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        journal_.push_back(Owner().Name() + " exit " + other.Owner().Name());
    }

private:
    std::vector<std::string>& journal_;
};

class PhysicsTest : public test::EngineFixture {
protected:
    engine::BoxCollider* Box(const std::string& name, const Vector3& at, int layer = 0,
                             bool trigger = false) {
        auto* object = Create(name);
        object->transform.SetPosition(at);
        object->SetLayer(layer);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetTrigger(trigger);
        return box;
    }
    engine::SphereCollider* Sphere(const std::string& name, const Vector3& at, float radius, int layer = 0) {
        auto* object = Create(name);
        object->transform.SetPosition(at);
        object->SetLayer(layer);
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // Turns a miss into "none", so that a hit and a miss compare alike and a failure prints the
    // object's name. An ASSERT on this name also guards the later use of the optional.
    static std::string Name(const std::optional<engine::RaycastHit>& hit) {
        return hit ? hit->gameObject->Name() : std::string("none");
    }
};

TEST_F(PhysicsTest, RaycastTakesTheNearestColliderAllowedByMaskTriggersAndDistance) {
    Box("trigger", {0, 0, 3}, 0, true);
    Box("wall", {0, 0, 5});
    Sphere("ball", {0, 0, 10}, 1, 8);
    // Nearest to the origin of all, but 3 units off the ray's line, so it must not appear in any
    // result.
    Box("beside", {3, 0, 2});
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});

    // With default arguments triggers count as hits, and the trigger's near face at 3 - 0.5 = 2.5
    // comes before the wall.
    const auto first = engine::Physics::Raycast(ray);
    ASSERT_EQ(Name(first), "trigger");
    EXPECT_NEAR(first->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(first->point.z, 2.5f, 1e-4f);
    EXPECT_NEAR(first->normal.z, -1.0f, 1e-4f);

    struct Case {
        float maxDistance;
        int mask;
        bool triggers;
        const char* expected;
        float distance;
    };
    // The wall is met at 4.5 and the ball, of radius 1, at 10 - 1 = 9. A limit of 9.5 thus reaches
    // the ball and 8.9 does not. At 4.4 with triggers off, even the wall is too far. No object is
    // on layer 3.
    const Case cases[] = {
        {engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers, false, "wall", 4.5f},
        {engine::Physics::kInfinity, engine::LayerMask::Bit(8), true, "ball", 9.0f},
        {9.5f, engine::LayerMask::Bit(8), true, "ball", 9.0f},
        {8.9f, engine::LayerMask::Bit(8), true, "none", 0},
        {4.4f, engine::Physics::kAllLayers, false, "none", 0},
        {engine::Physics::kInfinity, engine::LayerMask::Bit(3), true, "none", 0},
    };
    for (const Case& c : cases) {
        const auto hit = engine::Physics::Raycast(ray, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(Name(hit), c.expected) << "max " << c.maxDistance << " mask " << c.mask;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        }
    }

    const auto all =
        engine::Physics::RaycastAll(ray, engine::Physics::kInfinity, engine::Physics::kAllLayers);
    std::vector<std::string> names;
    for (const auto& hit : all) names.push_back(hit.gameObject->Name());
    // Hits are expected nearest first, with the trigger included by default.
    EXPECT_EQ(names, (std::vector<std::string>{"trigger", "wall", "ball"}));
}

TEST_F(PhysicsTest, RaycastFollowsRotationScaleAndEnabledAndMissesFromInside) {
    auto* turned = Box("turned", {0, 0, 5});
    turned->Owner().transform.SetEulerAngles({0, 45, 0});
    turned->Owner().transform.SetLocalScale({2, 2, 2});
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    const auto hit = engine::Physics::Raycast(ray);
    ASSERT_EQ(Name(hit), "turned");
    // A 2-unit cube turned 45 degrees shows its edge: sqrt(2) in front of its centre.
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.0f), 1e-3f);
    // The ray meets the edge shared by two faces, and either may be reported. Their normals differ
    // in the sign of x, hence the absolute value.
    EXPECT_NEAR(std::fabs(hit->normal.x), std::sqrt(0.5f), 1e-3f);

    EXPECT_EQ(Name(engine::Physics::Raycast(engine::Ray({0, 0, 5}, {0, 0, 1}))), "none");  // starts inside
    turned->SetEnabled(false);
    EXPECT_EQ(Name(engine::Physics::Raycast(ray)), "none");
    // The collider is enabled again first, so that the next miss can come only from its inactive
    // owner.
    turned->SetEnabled(true);
    turned->Owner().SetActive(false);
    EXPECT_EQ(Name(engine::Physics::Raycast(ray)), "none");
}

TEST_F(PhysicsTest, LayersByNameAndNumber) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
    ASSERT_TRUE(engine::LayerMask::SetLayerName(9, "terrain"));
    EXPECT_EQ(engine::LayerMask::LayerToName(9), "terrain");
    // Each layer is one bit of the mask: 1 for layer 0 plus 512 for layer 9 gives 513. An unknown
    // name adds no bit and is logged.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "terrain"}), (1 << 0) | (1 << 9));
    EXPECT_EQ(engine::LayerMask::GetMask({"Nowhere"}), 0);
    EXPECT_TRUE(log.Has("Layer 'Nowhere' is not defined"));
    // Layers run from 0 to 31, one for each bit of a 32-bit mask, so 32 is refused and the name
    // stays unknown, which reads as -1.
    EXPECT_FALSE(engine::LayerMask::SetLayerName(32, "x"));
    EXPECT_EQ(engine::LayerMask::NameToLayer("x"), -1);
    engine::LayerMask::SetLayerName(9, "");

    // Objects on "Ignore Raycast" are left out of the default mask only.
    Box("ignored", {0, 0, 5}, 2);
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Name(engine::Physics::Raycast(ray)), "none");
    EXPECT_EQ(Name(engine::Physics::Raycast(ray, 100, engine::Physics::kAllLayers)), "ignored");
}

TEST_F(PhysicsTest, TriggerEnterAndExitOnceEachOnBothObjects) {
    std::vector<std::string> journal;
    auto* zone = Box("zone", {0, 0, 0}, 0, true);
    zone->Owner().AddComponent<TriggerJournal>(journal);
    auto* wolf = Sphere("wolf", {5, 0, 0}, 0.5f);
    wolf->Owner().AddComponent<TriggerJournal>(journal);
    RunFrames(3);
    EXPECT_TRUE(journal.empty());

    // The sphere now spans 0.3 to 1.3 in x and overlaps the zone, which ends at 0.5. Five frames
    // of contact must still give one enter message for each side.
    wolf->Owner().transform.SetPosition({0.8f, 0, 0});
    RunFrames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter wolf", "wolf enter zone"}));
    wolf->Owner().transform.SetPosition({3, 0, 0});
    RunFrames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter wolf", "wolf enter zone", "zone exit wolf",
                                                 "wolf exit zone"}));

    // Two solid colliders never make a contact.
    Sphere("rock", {3, 0, 0}, 1);
    RunFrames(2);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PhysicsTest, DisabledOrDestroyedColliderEndsItsContacts) {
    std::vector<std::string> journal;
    auto* zone = Box("zone", {0, 0, 0}, 0, true);
    zone->Owner().AddComponent<TriggerJournal>(journal);
    auto* a = Sphere("a", {0, 0, 0}, 0.5f);
    a->Owner().AddComponent<TriggerJournal>(journal);
    auto* b = Sphere("b", {0.2f, 0, 0}, 0.5f);
    b->Owner().AddComponent<TriggerJournal>(journal);
    RunFrames(2);
    // Both spheres touch the zone, at two messages a pair. They overlap each other as well, but
    // both are solid and add none.
    ASSERT_EQ(journal.size(), 4u);
    journal.clear();

    a->SetEnabled(false);
    // The exits arrive during SetEnabled itself, before a frame is run, and the frames after it
    // must not repeat them.
    EXPECT_EQ(journal, (std::vector<std::string>{"zone exit a", "a exit zone"}));
    journal.clear();
    RunFrames(2);
    EXPECT_TRUE(journal.empty());

    engine.Destroy(&b->Owner());
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone exit b"}));  // the dying side hears nothing
    journal.clear();
    // The zone goes while `a` is disabled. Enabling `a` afterwards must neither find the old zone
    // nor report an exit from it.
    engine.Destroy(&zone->Owner());
    RunFrames(2);
    a->SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
