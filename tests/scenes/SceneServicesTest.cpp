/*
 * Checks that a scene's services can be looked up while the scene is being created, that they are
 * dropped with the scene, and that lookups return the registered part. Three subjects are used: a
 * small hand-built scene, two fake parts behind interfaces, and the real MainScene. In the scene
 * tests a builder adds the parts, RegisterMainSceneServices installs them, and
 * engine::Service<T>::Find is compared with a search of the scene. The scene has to be loaded and
 * stepped once before anything is compared. The registrations are shared static state, so the ones
 * made by hand are reset when the fixture ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/BootFixture.h"
#include "app/MainSceneGameManager.h"
#include "app/OversightModel.h"
#include "app/StateMachine.h"
#include "core/effects/ParticleManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestNotifier.h"
#include "scenes/SceneServices.h"
#include "services/social/ScreenshotTaker.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/SupplyContainer.h"
#include "world/CollectController.h"
#include "world/IRewardScreen.h"
#include "world/MainViewNavigator.h"
#include "world/PreySpawner.h"

namespace {

using Kestrune::CollectController;
using Kestrune::PreySpawner;

// Built before the services in the same build: what it finds in its OnCreate is what a part built
// early gets.
class EarlyPart : public engine::Component {
public:
    // The lookups run once and their results are kept, so a service registered after this moment
    // leaves its pointer null for good. That makes the three fields a record of what was available
    // during creation.
    void OnCreate() override {
        collect = engine::Service<CollectController>::Find();
        prey = engine::Service<PreySpawner>::Find();
        screenshots = engine::Service<ScreenshotTaker>::Find();
    }
    CollectController* collect = nullptr;
    PreySpawner* prey = nullptr;
    ScreenshotTaker* screenshots = nullptr;
};

// Only the identity of a fake matters, so its overrides do nothing and its event is not raised.
// The tests create two of each kind to tell a registered part from the first one in the scene.
class FakeRewardScreen : public engine::Component, public Kestrune::IRewardScreen {
public:
    void ShowHuntRewardSequence(Kestrune::AnimalPrey&, const Kestrune::HuntKillReward&) override {}
    engine::Sink<>& ScreenExited() override { return exited_; }

private:
    engine::Event<> exited_;
};

class FakeHub : public engine::Component, public Kestrune::IOversightHub {
public:
    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return nullptr; }
    Kestrune::XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    std::shared_ptr<Kestrune::CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    engine::Sink<engine::Transform&>& CurrentWolfChanged() override { return changed_; }

private:
    engine::Event<engine::Transform&> changed_;
};

class SceneServicesTest : public test::EngineFixture {
protected:
    // These two interfaces are registered by hand in a test, so they are cleared by hand too. A
    // derived destructor body runs before the base destructor, so this happens before the base
    // fixture is torn down.
    ~SceneServicesTest() override {
        engine::Service<Kestrune::IRewardScreen>::Reset();
        engine::Service<Kestrune::IOversightHub>::Reset();
    }

    // A scene of three services and an early part, installed by the main scene's table.
    void RegisterSmallScene() {
        // The lambda runs when the scene is loaded, not here. Until then early and panel are null,
        // and each further load overwrites them with the new objects.
        engine.RegisterScene("Small", [this] {
            early = Create("Early")->AddComponent<EarlyPart>();
            Create("Collect")->AddComponent<CollectController>();
            Create("Prey")->AddComponent<PreySpawner>();
            // Switched off: created only when first shown.
            panel = Create("Panel");
            panel->SetActive(false);
            panel->AddComponent<ScreenshotTaker>();
            // Comes after the parts are added, because the table installs parts that already
            // exist. EarlyPart was added first and still has to find all three services, which
            // holds only if its OnCreate runs after this call.
            Kestrune::RegisterMainSceneServices(engine);
        });
        engine.RegisterScene("Empty", [] {});
    }

    EarlyPart* early = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(SceneServicesTest, EveryPartOfABuildFindsTheScenesServicesInItsCreation) {
    RegisterSmallScene();
    engine.LoadScene("Small");
    engine.Step(0);
    // Stops the test here if the builder did not run, since the next lines dereference the
    // pointer.
    ASSERT_TRUE(early);
    EXPECT_EQ(early->collect, engine.FindObjectOfType<CollectController>());
    EXPECT_EQ(early->prey, engine.FindObjectOfType<PreySpawner>());
    // The argument true includes switched-off objects. The panel is inactive, so the search needs
    // it to find the ScreenshotTaker.
    EXPECT_EQ(early->screenshots, engine.FindObjectOfType<ScreenshotTaker>(true));
    // Two null pointers would pass the comparisons above, so this line proves that something was
    // found.
    EXPECT_TRUE(early->collect && early->prey && early->screenshots);
}

TEST_F(SceneServicesTest, AComponentBuiltAloneInstallsNothingUntilATableInstallsIt) {
    // The component is fully built before the first lookup, so the null result shows that creation
    // alone registers nothing. The table call then picks up this same object.
    auto* collect = Create("Collect")->AddComponent<CollectController>();
    EXPECT_EQ(engine::Service<CollectController>::Find(), nullptr);
    Kestrune::RegisterMainSceneServices(engine);
    EXPECT_EQ(engine::Service<CollectController>::Find(), collect);
}

TEST_F(SceneServicesTest, NoServiceOutlivesItsScene) {
    RegisterSmallScene();
    // Both ways of ending a scene run in one test body. The second pass therefore also shows that
    // the services can be installed again after they were dropped. The name goes into each failure
    // message.
    struct Case {
        std::string name;
        std::function<void()> teardown;
    };
    const std::vector<Case> cases = {
        {"the next scene loads", [this] { engine.LoadScene("Empty"); }},
        {"the parts are destroyed, a switched-off one never created",
         [this] {
             for (const char* name : {"Collect", "Prey"}) engine::Destroy(engine.Find(name));
             // The panel is reached through its saved pointer, which the latest load has
             // refreshed. The Early object stays alive here, but its pointers are not read again.
             engine::Destroy(panel);
         }},
    };
    for (const Case& c : cases) {
        engine.LoadScene("Small");
        engine.Step(0);
        // Without this check the null results below would also pass if the load had installed
        // nothing.
        ASSERT_TRUE(engine::Service<ScreenshotTaker>::Find()) << c.name;
        c.teardown();
        // The lookups wait for one frame, so that a scene change or destruction which is only
        // carried out during a frame has taken effect.
        RunFrames(1);
        EXPECT_EQ(engine::Service<CollectController>::Find(), nullptr) << c.name;
        EXPECT_EQ(engine::Service<PreySpawner>::Find(), nullptr) << c.name;
        EXPECT_EQ(engine::Service<ScreenshotTaker>::Find(), nullptr) << c.name;
    }
}

// The scene-wide lookups asked at each call read the registered service, not the first of its kind in
// the scene, and nothing of another engine.
TEST_F(SceneServicesTest, PerCallLookupsReadTheRegisteredService) {
    // The unregistered part is created first on purpose. A lookup that took the first one in the
    // scene would return FirstScreen or FirstHub and fail the comparisons with screen and hub.
    Create("FirstScreen")->AddComponent<FakeRewardScreen>();
    auto* screen = Create("Screen")->AddComponent<FakeRewardScreen>();
    Create("FirstHub")->AddComponent<FakeHub>();
    auto* hub = Create("Hub")->AddComponent<FakeHub>();
    // The parts already exist but none is registered, so null shows that Find does not fall back
    // to searching the scene.
    EXPECT_EQ(Kestrune::IRewardScreen::Find(engine), nullptr);
    EXPECT_EQ(Kestrune::IOversightHub::Find(engine), nullptr);

    engine::Service<Kestrune::IRewardScreen>::Register(screen);
    engine::Service<Kestrune::IOversightHub>::Register(hub);
    EXPECT_EQ(Kestrune::IRewardScreen::Find(engine), screen);
    EXPECT_EQ(Kestrune::IOversightHub::Find(engine), hub);

    // Both services are still registered at this point, with parts of the fixture's engine. Asking
    // on behalf of another engine has to give null and not those parts.
    engine::Engine other;
    EXPECT_EQ(Kestrune::IRewardScreen::Find(other), nullptr);
    EXPECT_EQ(Kestrune::IOversightHub::Find(other), nullptr);
}

class MainSceneServicesTest : public test::BootFixture {};

// Each service the main scene's table names is the part the scene built.
TEST_F(MainSceneServicesTest, TheMainSceneInstallsThePartsItBuilt) {
    engine.LoadScene("MainScene");
    engine.Step(0);
    struct Case {
        const char* name;
        // Plain addresses let unrelated types share one table, but they carry no type. With
        // multiple inheritance an interface can sit at a different address than the object that
        // implements it. Both sides must therefore be converted to the same type first, which is
        // why some rows cast the found object to its interface.
        const void* installed;
        const void* built;
    };
    const Case cases[] = {
        {"IOversightHub", Kestrune::IOversightHub::Find(engine),
         static_cast<Kestrune::IOversightHub*>(engine.FindObjectOfType<Kestrune::OversightModel>(true))},
        {"QuestNotifier", engine::Service<Kestrune::QuestNotifier>::Find(),
         engine.FindObjectOfType<Kestrune::QuestNotifier>(true)},
        {"ProgressQuestController", engine::Service<Kestrune::ProgressQuestController>::Find(),
         engine.FindObjectOfType<Kestrune::ProgressQuestController>(true)},
        {"SupplyContainer", engine::Service<Kestrune::SupplyContainer>::Find(),
         engine.FindObjectOfType<Kestrune::SupplyContainer>(true)},
        {"WolfSpawner", engine::Service<Kestrune::WolfSpawner>::Find(),
         engine.FindObjectOfType<Kestrune::WolfSpawner>(true)},
        {"ParticleManager", engine::Service<Kestrune::ParticleManager>::Find(),
         engine.FindObjectOfType<Kestrune::ParticleManager>(true)},
        {"UIFramework", engine::Service<Kestrune::UIFramework>::Find(),
         engine.FindObjectOfType<Kestrune::UIFramework>(true)},
        {"MainSceneUIManager", engine::Service<Kestrune::MainSceneUIManager>::Find(),
         engine.FindObjectOfType<Kestrune::MainSceneUIManager>(true)},
        {"MainViewNavigator", engine::Service<Kestrune::MainViewNavigator>::Find(),
         engine.FindObjectOfType<Kestrune::MainViewNavigator>(true)},
        {"IGameStateMachine", engine::Service<IGameStateMachine>::Find(),
         static_cast<IGameStateMachine*>(engine.FindObjectOfType<StateMachine>(true))},
        {"MainSceneGameManager", engine::Service<Kestrune::MainSceneGameManager>::Find(),
         engine.FindObjectOfType<Kestrune::MainSceneGameManager>(true)},
        {"IRewardScreen", Kestrune::IRewardScreen::Find(engine),
         engine.FindObjectOfType<Kestrune::IRewardScreen>(true)},
    };
    for (const Case& c : cases) {
        // Checked separately because a part that was neither built nor installed would compare
        // equal as two nulls.
        EXPECT_TRUE(c.built) << c.name;
        EXPECT_EQ(c.installed, c.built) << c.name;
    }
}

}  // namespace
