/*
 * Exercises scene loading, prefabs and actions posted to the main thread. The fixture registers
 * scenes A and B as builder functions that a load calls to fill the scene. Loading A creates a
 * Keeper each time, so a second load of A sets up the duplicate that must remove itself.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/Prefabs.h"

namespace {

// A persistent singleton: the first instance survives loads, later duplicates destroy themselves.
class Keeper : public engine::Component {
public:
    static inline Keeper* instance = nullptr;
    void OnCreate() override {
        if (instance && instance != this) {
            Owner().OwnerEngine().Destroy(&Owner());
            return;
        }
        instance = this;
        Owner().OwnerEngine().DontDestroyOnLoad(&Owner());
    }
    // A duplicate is destroyed while instance names the survivor, so the pointer is cleared just
    // for the object it names.
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class Marker : public engine::Component {};

class SceneTest : public test::EngineFixture {
protected:
    SceneTest() {
        engine.RegisterScene("A", [this] {
            Create("Keeper")->AddComponent<Keeper>();
            Create("OnlyInA")->AddComponent<Marker>();
        });
        engine.RegisterScene("B", [this] { Create("OnlyInB"); });
    }
    // The pointer is static and would otherwise name an object of a finished test, making the next
    // Keeper take itself for a duplicate.
    ~SceneTest() override { Keeper::instance = nullptr; }
};

TEST_F(SceneTest, AsyncLoadHoldsAtPointNineUntilActivationIsAllowed) {
    auto load = engine.LoadSceneAsync("B");
    ASSERT_TRUE(load);
    // Set before the first frame runs, so the load has no chance to activate the scene; 10 frames
    // then leave it at 0.9.
    load->allowSceneActivation = false;
    RunFrames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.ActiveSceneName(), "");
    load->allowSceneActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    EXPECT_NE(engine.Find("OnlyInB"), nullptr);
}

TEST_F(SceneTest, PersistentObjectsSurviveALoadAndLaterDuplicatesDestroyThemselves) {
    std::vector<std::string> loaded;
    auto connection = engine.SceneLoaded.Subscribe([&](const std::string& name) { loaded.push_back(name); });
    engine.LoadScene("A");
    RunFrames(1);
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    engine.LoadScene("B");
    RunFrames(1);
    EXPECT_EQ(engine.Find("OnlyInA"), nullptr);
    EXPECT_EQ(Keeper::instance, first);
    engine.LoadScene("A");
    RunFrames(2);
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(SceneTest, UnknownSceneOrPrefabLogsAndReturnsNothing) {
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    EXPECT_EQ(engine.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(engine::Prefabs::Instantiate("NoSuchPrefab"), nullptr);
    EXPECT_TRUE(log.Has("The prefab 'NoSuchPrefab' you want to instantiate is null."));
}

TEST_F(SceneTest, PrefabInstantiatesUnderItsParent) {
    engine::Prefabs::Register("TestPrefab", [this](engine::GameObject* parent) {
        auto* root = Create("Prefab", parent);
        Create("Child", root)->AddComponent<Marker>();
        return root;
    });
    auto* parent = Create("Parent");
    auto* made = engine::Prefabs::Instantiate("TestPrefab", parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform.Parent(), &parent->transform);
    // Marker sits two levels down, on Child below Prefab, so the search must go deeper than direct
    // children.
    EXPECT_NE(parent->GetComponentInChildren<Marker>(), nullptr);
}

TEST_F(SceneTest, PostedActionsRunAtTheStartOfTheNextFrame) {
    int ran = 0;
    // The join makes sure that the post has happened, so a count of 0 after it shows that posting
    // queues the action instead of running it.
    std::thread([&] { engine.MainThread().Post([&] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0);
    RunFrames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
