/*
 * Builds the real screens of the main scene from their templates and checks that they work
 * together, with no fake screens in between. The fixture registers the templates, builds the
 * screens under a tagged root, adds the hub and the scene's services and runs one frame; the tests
 * then go through the manager and the framework and read the result from the rendered text.
 */
#include <gtest/gtest.h>

#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/ui/RenderText.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTemplates.h"
#include "support/EngineFixture.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIView.h"
#include "wolves/BankTestSupport.h"

using namespace Kestrune;

namespace {

class MainSceneScreensTest : public test::EngineFixture {
protected:
    MainSceneScreensTest() {
        platform::Prefs::ResetInMemory();
        // The templates are registered before the build, which makes the screens from them.
        RegisterSceneTemplates();
        Build([&] {
            engine::GameObject* root = Create("UI Root");
            root->SetTag("UI Root");
            manager = BuildMainSceneScreens(root).manager;
            // The main scene always has its hub; the level displays read it.
            ::test::AddService<OversightModel, Kestrune::IOversightHub>(
                Create("Oversight", Create("PlayerModels")));
            RegisterMainSceneServices(engine);
        });
        RunFrames(1);
    }
    ~MainSceneScreensTest() override { platform::Prefs::ResetInMemory(); }
    test::ScopedBankWorld world;
    MainSceneUIManager* manager = nullptr;
};

TEST_F(MainSceneScreensTest, EveryScreenNameCanBeShown) {
    // One manager goes through the whole range, so each screen is also shown in place of the one
    // before it.
    for (int value = 0; value < VIEW_NAMES_COUNT; ++value) {
        const ViewNames name = *ToViewNames(value);
        manager->ChangeView(name);
        EXPECT_EQ(manager->CurrentViewName(), name);
        ASSERT_NE(manager->CurrentView(), nullptr) << ViewNamesText(name);
        EXPECT_TRUE(manager->CurrentView()->Showing()) << ViewNamesText(name);
    }
    // Valid values run from 0 to VIEW_NAMES_COUNT - 1; the first value past either end converts to
    // nothing.
    EXPECT_FALSE(ToViewNames(VIEW_NAMES_COUNT));
    EXPECT_FALSE(ToViewNames(-1));
    // A screen that logs anything while it is shown fails the test here.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MainSceneScreensTest, ToastAndSpawnedDialogShowOnTheScreenWhileTheyAreUp) {
    auto* framework = engine::Service<UIFramework>::Find();
    ASSERT_NE(framework, nullptr);
    manager->ChangeView(ViewNames::Main);
    framework->ShowInfo("Not enough gold");
    RunFor(0.6);
    EXPECT_NE(engine::ui::RenderText().find("Not enough gold"), std::string::npos)
        << engine::ui::RenderText();
    // 0.6 + 4.5 = 5.1 s after the call the toast has to be gone again without any input.
    RunFor(4.5);
    EXPECT_EQ(engine::ui::RenderText().find("Not enough gold"), std::string::npos);

    auto* dialog = framework->SpawnDialog(framework->dialog3, "Close", "PleaseWait", "", "Close", "");
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    RunFor(0.6);
    EXPECT_EQ(manager->CurrentPopup(), dialog);
    EXPECT_NE(engine::ui::RenderText().find("[Close]"), std::string::npos) << engine::ui::RenderText();
}

}  // namespace
