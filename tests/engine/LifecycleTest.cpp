/*
 * Follows components from creation to destruction and records the order of their callbacks as
 * "id:step" entries. The fixture points a global journal at its own list, the probes write through
 * that pointer, and the tests compare the list after building, running frames, toggling or
 * destroying. The last tests cover object lookups and world positions under a parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

// Points into the running fixture and is null between tests, so a probe that is called outside
// that span records nothing.
std::vector<std::string>* journal = nullptr;

class Probe : public engine::Component {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnBegin() override { Note("begin"); }
    void OnFrame() override {
        ++frames;
        // Only the first frame is written down, which keeps the expected lists short; the counter
        // still tells how many there were.
        if (frames == 1) Note("frame");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int frames = 0;

private:
    void Note(const char* step) {
        if (journal) journal->push_back(id_ + ":" + step);
    }
    std::string id_;
};

class LifecycleTest : public test::EngineFixture {
protected:
    LifecycleTest() { journal = &steps; }
    // This body runs before the steps member and the base fixture are destroyed. A probe that is
    // torn down with the base then finds null instead of a dead list.
    ~LifecycleTest() override { journal = nullptr; }
    std::vector<std::string> steps;
};

TEST_F(LifecycleTest, EveryCreateOfABuildRunsBeforeAnyBegin) {
    Build([&] {
        Create("a")->AddComponent<Probe>("a");
        Create("b")->AddComponent<Probe>("b");
    });
    // Create and enable come as a pair for one component before the next gets its own. Begin waits
    // for the first frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
    RunFrames(2);
    // Both begins come before either frame step, so a component's first frame can rely on what
    // another set up in OnBegin.
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable", "a:begin",
                                               "b:begin", "a:frame", "b:frame"}));
}

TEST_F(LifecycleTest, RuntimeComponentIsCreatedAtOnceAndBegunBeforeItsFirstFrame) {
    auto* object = Create("a");
    // Running a frame first puts the object into a live scene, outside any build.
    RunFrames(1);
    auto* probe = object->AddComponent<Probe>("a");
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable"}));
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable", "a:begin", "a:frame"}));
    RunFrames(3);
    // One frame before and three now make 4, though the journal holds a single frame entry.
    EXPECT_EQ(probe->frames, 4);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
    engine::GameObject* object = nullptr;
    Build([&] {
        object = Create("a");
        object->AddComponent<Probe>("a");
        // Deactivating it inside the build comes early enough to hold back OnCreate as well, so
        // two frames leave the journal empty.
        object->SetActive(false);
    });
    RunFrames(2);
    EXPECT_TRUE(steps.empty());
    object->SetActive(true);
    // The delayed create and enable run within SetActive itself, with no frame needed.
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameAndDisableDestroyOrder) {
    auto* probe = Create("a")->AddComponent<Probe>("a");
    RunFrames(1);
    probe->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(probe->frames, 1);
    // Enabling again calls OnEnable but not OnBegin, which has already run.
    probe->SetEnabled(true);
    engine.Destroy(&probe->Owner());
    EXPECT_EQ(steps.back(), "a:enable");  // destroy waits for the end of the frame
    RunFrames(1);
    // Destroying an enabled component disables it first, so OnDisable can undo OnEnable in every
    // case and OnDestroy comes last.
    EXPECT_EQ(steps, (std::vector<std::string>{"a:create", "a:enable", "a:begin", "a:frame", "a:disable",
                                               "a:enable", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationDoesNotBeginAgain) {
    auto* parent = Create("p");
    auto* child = Create("c", parent);
    child->AddComponent<Probe>("c");
    RunFrames(1);
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays true and only its state in the hierarchy changes. That is why
    // activating the parent alone brings it back.
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"c:create", "c:enable", "c:begin", "c:frame", "c:disable",
                                               "c:enable"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    auto* object = Create("a");
    engine::Ref<engine::GameObject> ref(object);
    engine.Destroy(object, 0.5);
    // 0.49 s stays short of the 0.5 s delay, and the next 0.02 s brings the total to 0.51 s.
    RunFor(0.49);
    EXPECT_TRUE(ref);
    RunFor(0.02);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto* parent = Create("p");
    // The reference is to the child's component, so it also shows that what sits on the child goes
    // with the parent.
    engine::Ref<Probe> child(Create("c", parent)->AddComponent<Probe>("c"));
    engine.Destroy(parent);
    RunFrames(1);
    EXPECT_FALSE(child);
    EXPECT_EQ(engine.ObjectCount(), 0u);
    EXPECT_EQ(steps.back(), "c:destroy");
}

TEST_F(LifecycleTest, LookupsByTypeTagNameAndHierarchy) {
    auto* root = Create("Root");
    root->SetTag("UI Root");
    auto* panel = Create("Panel", root);
    auto* button = Create("Button", panel);
    auto* probe = button->AddComponent<Probe>("b");
    EXPECT_EQ(engine.FindWithTag("UI Root"), root);
    EXPECT_EQ(engine.Find("Root/Panel/Button"), button);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), probe);
    EXPECT_EQ(button->GetComponentInParent<Probe>(), probe);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), probe);
    EXPECT_EQ(button->Path(), "Root/Panel/Button");
    // With the panel inactive, the button below it is inactive in the hierarchy. The default
    // search by type then skips its probe, and passing true includes it again.
    panel->SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Probe>(true), probe);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), probe);
    // The path is relative to the transform searched, so "Root" is left out, and an inactive panel
    // doesn't block the lookup.
    EXPECT_EQ(root->transform.Find("Panel/Button"), &button->transform);
}

TEST_F(LifecycleTest, WorldPoseFollowsTheParent) {
    auto* parent = Create("p");
    auto* child = Create("c", parent);
    parent->transform.SetPosition({10, 0, 0});
    parent->transform.SetEulerAngles({0, 90, 0});
    // A turn of 90 degrees about y carries the child's local +z onto world +x, so it ends up at x
    // = 10 + 1 = 11 and z = 0.
    child->transform.SetLocalPosition({0, 0, 1});
    const auto p = child->transform.Position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    child->transform.SetParent(nullptr);  // keeps its world pose
    EXPECT_NEAR(child->transform.Position().x, 11, 1e-5);
}

}  // namespace
