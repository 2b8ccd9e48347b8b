/*
 * Checks when a screenshot is taken, what it shows, and which picture belongs to which level-up
 * entry. The first tests use a lone taker, where nothing delays the capture unless the test does;
 * the last one starts the main scene, whose screens are cleared before the picture. Results arrive
 * through the callback given to TakeScreenshot, so each test runs frames after its request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Widget.h"
#include "game/MainSceneFixture.h"
#include "platform/SandboxSocialNetwork.h"
#include "services/social/LevelUpImageURLDatabase.h"
#include "services/social/ScreenshotTaker.h"
#include "support/UIFixture.h"

namespace {

class ScreenshotTakerTest : public test::UIFixture {
protected:
    ScreenshotTaker* MakeTaker() {
        ScreenshotTaker* taker = nullptr;
        Build([&] { taker = Create("Taker")->AddComponent<ScreenshotTaker>(); });
        RunFrames(1);
        return taker;
    }
};

TEST_F(ScreenshotTakerTest, WithoutAHoldTheCaptureHappensAtTheEndOfTheFirstFrame) {
    ScreenshotTaker* taker = MakeTaker();
    int pictures = 0;
    std::string png;
    auto c = taker->ScreenshotTaken().Subscribe([&](const std::string& file) { png = file; });
    taker->TakeScreenshot([&](const platform::ScreenPicture& picture) { pictures += !picture.Empty(); });
    // The request returns before a picture exists; a caller must wait for the callback.
    EXPECT_EQ(pictures, 0);
    RunFrames(1);
    EXPECT_EQ(pictures, 1);
    // A PNG file starts with the byte 0x89 followed by the letters PNG, so the comparison skips
    // the first byte.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(ScreenshotTakerTest, ACaptureHeldBackForMoreThanTenSecondsIsTakenAnywayAndLogged) {
    ScreenshotTaker* taker = MakeTaker();
    int pictures = 0;
    // Passing false holds the capture back, and this test does not release it, so the time limit
    // alone can end the wait.
    auto hold = taker->TakingScreenshot().Subscribe([&] { taker->ToggleHaltScreenshot(false); });
    engine::Time::SetTimeScale(0);  // real time, not game time, decides
    taker->TakeScreenshot([&](const platform::ScreenPicture&) { ++pictures; });
    RunFor(9.9);
    EXPECT_EQ(pictures, 0);
    // 9.9 s and 0.2 s make 10.1 s, just past the limit of 10 s.
    RunFor(0.2);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(log.Has("ScreenshotTaker: the capture was held back for more than 10 s; taken anyway"));
}

// The table runs in pieces: entries 3 to 8 give pictures 2 to 7, then 9 to 43 go round all seven
// five times (9 gives 1, 15 gives 7, 16 gives 1 again), and 44 to 47 give 4 to 7. Entry 0 has no
// picture and 48 lies one past the end; both yield the text "null".
TEST(LevelUpImageURLDatabaseTest, FortyEightEntriesOverTheSevenPicturesInTheirOrder) {
    EXPECT_EQ(LevelUpImageURLDatabase::PICTURE_OF_ENTRY.size(), 48u);
    const auto& p = LevelUpImageURLDatabase::PICTURE_OF_ENTRY;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(p[2], 1);
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(p[i], i - 1);
    for (int i = 9; i <= 43; ++i) EXPECT_EQ(p[i], (i - 9) % 7 + 1) << i;
    for (int i = 44; i <= 47; ++i) EXPECT_EQ(p[i], i - 40);
    EXPECT_EQ(LevelUpImageURLDatabase::ImageUrl(0), "null");
    EXPECT_EQ(LevelUpImageURLDatabase::ImageUrl(48), "null");
}

class ScreenshotInMainSceneTest : public test::MainSceneFixture {};

TEST_F(ScreenshotInMainSceneTest,
       TheScreenshotHoldsTheLogoAndNoneOfTheScreensAboutTwoSecondsAfterTheRequest) {
    ASSERT_TRUE(StartMainScene());
    auto* taker = engine.FindObjectOfType<ScreenshotTaker>();
    ASSERT_NE(taker, nullptr);
    engine::GameObject* uiRoot = engine.FindWithTag("UI Root");
    ASSERT_NE(uiRoot, nullptr);
    // A missing object or widget counts as not visible, so a path that no longer exists would pass
    // a check for absence. The wait for the menu button below proves that its path is right.
    const auto visible = [uiRoot](const char* path) {
        engine::Transform* t = uiRoot->transform.Find(path);
        auto* widget = t ? t->Owner().GetComponent<engine::ui::Widget>() : nullptr;
        return widget && widget->IsVisible();
    };
    ASSERT_TRUE(RunUntil([&] { return visible("Screens/Main/Panels/MenuButton"); }));
    std::optional<double> takenAfter;
    // Both start at the opposite of what is expected, so they pass only if the callback has set
    // them.
    bool logo = false, menuButton = true;
    const double requested = engine::Time::GameTime();
    // Visibility is read inside the callback, at the moment of the capture.
    taker->TakeScreenshot([&](const platform::ScreenPicture&) {
        takenAfter = engine::Time::GameTime() - requested;
        logo = visible("Logo/Image");
        menuButton = visible("Screens/Main/Panels/MenuButton");
    });
    ASSERT_TRUE(RunUntil([&] { return takenAfter.has_value(); }, 5));
    EXPECT_NEAR(*takenAfter, 2.0, 0.1);
    EXPECT_TRUE(logo);
    EXPECT_FALSE(menuButton);
}

}  // namespace
