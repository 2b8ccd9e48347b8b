/*
 * Exercises small UI components one at a time: a panel tween, an inactivity timer, website links,
 * a text field, a vanishing icon, a model rotator and an indicator flasher. Each test builds its
 * objects through Build and then drives them with direct calls, simulated touches and stepped
 * frames. Preferences, game settings and the list of opened addresses live outside those objects
 * and would carry over from test to test. The fixture resets the preferences, and the website test
 * cleans up the other two itself.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/util/GameSettings.h"
#include "core/util/PlayerAge.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/WebBrowser.h"
#include "ui/framework/UITween.h"
#include "ui/widgets/DestroyUIObject.h"
#include "ui/widgets/InactivityTimer.h"
#include "ui/widgets/IndicatorFlasher.h"
#include "ui/widgets/SubmitInputOnDeselect.h"
#include "ui/widgets/UIModelRotator.h"
#include "ui/widgets/WebsiteLinker.h"

using namespace Kestrune;

namespace {

class UIWidgetsTest : public test::EngineFixture {
protected:
    // The fixture is constructed anew for each test, so the age flag stored by the website test
    // cannot reach another one.
    UIWidgetsTest() { platform::Prefs::ResetInMemory(); }
};

TEST_F(UIWidgetsTest, UITweenDrivesTheTweensItsObjectCarriesAndMakesNone) {
    engine::GameObject* object = nullptr;
    Build([&] {
        object = Create("Panel");
        object->AddComponent<engine::ui::TweenPosition>();
        object->AddComponent<engine::ui::TweenColor>();
        object->AddComponent<UITween>();
    });
    auto* tween = object->GetComponent<UITween>();
    tween->TweenForward(0.2f);
    // The object carries a position and a colour tween, but this one picks up only the position
    // tween. The total of 2 below shows that it added none of its own.
    ASSERT_EQ(tween->tweeners.size(), 1u);
    EXPECT_NE(dynamic_cast<engine::ui::TweenPosition*>(tween->tweeners[0].Get()), nullptr);
    EXPECT_EQ(object->GetComponents<engine::ui::Tweener>().size(), 2u);
}

TEST_F(UIWidgetsTest, UITweenUpRisesIntoPlaceAndGoesDownFadedOnTheWayBack) {
    engine::GameObject* object = nullptr;
    UITween* tween = nullptr;
    Build([&] {
        object = Create("Panel");
        object->AddComponent<engine::ui::Widget>();
        // A resting place away from the origin shows that the tween works relative to it: y starts
        // at 20 - 100 = -80 and x stays 10.
        object->transform.SetLocalPosition({10, 20, 0});
        tween = object->AddComponent<UITween>();
    });
    tween->TweenForward(0.2f);
    // A single frame of 1 ms leaves the panel almost at its starting point, hence the wide
    // tolerance of 1.
    RunFrames(1, 0.001);
    EXPECT_NEAR(object->transform.LocalPosition().y, -80, 1);  // comes from 100 below
    RunFor(0.5);
    EXPECT_NEAR(object->transform.LocalPosition().y, 20, 1e-3);
    EXPECT_NEAR(object->GetComponent<engine::ui::Widget>()->Alpha(), 1, 1e-3);
    // The way back ends where the first one began, at y -80, with the alpha down to 0 as well.
    tween->Toggle();  // back, in 0.25 s
    EXPECT_FALSE(tween->isForward);
    RunFor(0.5);
    EXPECT_NEAR(object->transform.LocalPosition().y, -80, 1e-3);
    EXPECT_NEAR(object->transform.LocalPosition().x, 10, 1e-3);
    EXPECT_NEAR(object->GetComponent<engine::ui::Widget>()->Alpha(), 0, 1e-3);
}

TEST_F(UIWidgetsTest, InactivityTimerStaysAtZeroWhileATouchIsHeldAndFiresAfterTheLimit) {
    InactivityTimer* timer = nullptr;
    Build([&] { timer = Create("Timer")->AddComponent<InactivityTimer>(); });
    int inactive = 0;
    auto connection = timer->PlayerInactive.Subscribe([&] { ++inactive; });
    RunFor(1.0);
    EXPECT_EQ(timer->currentTime, 0);  // not started
    timer->SetInactiveNotificationTime(2);
    timer->StartTimer(true);
    engine::ui::PointerInput::Press({5, 5});
    // Longer than the limit of 2, yet the held touch keeps the time at 0, so nothing fires.
    RunFor(3.0);
    EXPECT_EQ(timer->currentTime, 0);
    EXPECT_EQ(inactive, 0);
    engine::ui::PointerInput::Release();
    engine.SetTimeScale(0);  // counts real time
    // Passes the limit once after the release; a second event would need about 4 s.
    RunFor(2.5);
    EXPECT_EQ(inactive, 1);
    timer->StopTimer();
    // Again longer than the limit: a stopped timer must neither count nor fire.
    RunFor(3.0);
    EXPECT_EQ(inactive, 1);
    EXPECT_EQ(timer->currentTime, 0);
}

TEST_F(UIWidgetsTest, WebsiteLinkerIsGoneForPlayersNotOver13AndOpensTheSettingsAddresses) {
    platform::WebBrowser::ClearOpened();
    // Puts the shared settings back to their defaults before loading, so no value from an earlier
    // test is left in them.
    GameSettings::Shared() = GameSettings();
    ASSERT_TRUE(GameSettings::Shared().Load(KESTRUNE_SOURCE_ASSETS_DIR "/settings.json"));
    int youngFrames = 0;
    // A probe that counts the frames its object lives through, used to show that the object is
    // gone before its first one.
    struct FrameCounter : engine::Component {
        int* frames = nullptr;
        void OnFrame() override { ++*frames; }
    };
    Build([&] {
        engine::GameObject* young = Create("Links");
        young->AddComponent<WebsiteLinker>();
        // OnFrame writes through this pointer, so it is set before any frame runs.
        young->AddComponent<FrameCounter>()->frames = &youngFrames;
    });
    // No age is stored at this point, and that counts as not over 13.
    RunFrames(2);
    EXPECT_EQ(engine.Find("Links"), nullptr);
    EXPECT_EQ(youngFrames, 0);

    // Stored before the second linker is built, so that its object survives the frames that
    // follow.
    platform::ArrayPrefs::SetBool(PlayerAge::OVER_13_KEY, true);
    WebsiteLinker* links = nullptr;
    Build([&] { links = Create("Links")->AddComponent<WebsiteLinker>(); });
    RunFrames(2);
    ASSERT_NE(engine.Find("Links"), nullptr);
    links->GoToSite();
    links->GoToForum();
    ASSERT_EQ(platform::WebBrowser::Opened().size(), 2u);
    EXPECT_EQ(platform::WebBrowser::Opened()[0], GameSettings::Shared().websiteUrl);
    EXPECT_EQ(platform::WebBrowser::Opened()[1], GameSettings::Shared().forumUrl);
    // An address left empty opens nothing.
    GameSettings::Shared().forumUrl.clear();
    links->GoToForum();
    EXPECT_EQ(platform::WebBrowser::Opened().size(), 2u);
    // Hands the shared list and settings back empty and at their defaults for the tests that come
    // after.
    platform::WebBrowser::ClearOpened();
    GameSettings::Shared() = GameSettings();
}

TEST_F(UIWidgetsTest, SubmitInputOnDeselectSubmitsWhenTheFieldLosesFocus) {
    engine::GameObject* object = nullptr;
    Build([&] {
        object = Create("Name");
        object->AddComponent<engine::ui::BoxCollider>();
        object->AddComponent<engine::ui::Label>();
        object->AddComponent<engine::ui::TextInput>();
        object->AddComponent<SubmitInputOnDeselect>();
    });
    RunFrames(1);
    auto* input = object->GetComponent<engine::ui::TextInput>();
    auto* collider = object->GetComponent<engine::ui::BoxCollider>();
    std::string submitted;
    auto connection = input->Submitted.Subscribe([&](const std::string& text) { submitted = text; });
    input->Select();
    // The collider is off while the field has focus and comes back when it is deselected.
    EXPECT_FALSE(collider->Enabled());
    input->SetValue("Luna");
    // Nothing else asks for a submit: losing focus alone sends the value entered while the field
    // was selected.
    input->Deselect();
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(submitted, "Luna");
}

TEST_F(UIWidgetsTest, DestroyUIObjectTellsItsValueThenGoes) {
    DestroyUIObject* icon = nullptr;
    Build([&] { icon = Create("Icon")->AddComponent<DestroyUIObject>(); });
    icon->value = 25;
    int landed = 0;
    auto connection =
        icon->ObjectDestroyed.Subscribe([&](DestroyUIObject& sender) { landed += sender.value; });
    // The event fires inside this call, while the sender can still be read, so the 25 has landed
    // before any frame runs. The object itself is looked up only after the next frame.
    icon->Destroy();
    EXPECT_EQ(landed, 25);
    RunFrames(1);
    EXPECT_EQ(engine.Find("Icon"), nullptr);
}

TEST_F(UIWidgetsTest, ModelRotatorTurnsAboutTheVerticalOnlyWhileTheGameRuns) {
    engine::GameObject* model = nullptr;
    UIModelRotator* rotator = nullptr;
    Build([&] {
        model = Create("Model");
        rotator = Create("Drag")->AddComponent<UIModelRotator>();
        rotator->target = model;
    });
    // Dragging by -20 turns the model by +30 degrees, that is 1.5 degrees per unit with the sign
    // reversed. The vertical 50 has no effect.
    rotator->RotateTarget(-20, 50);
    EXPECT_NEAR(engine::math::EulerAngles(model->transform.LocalRotation()).y, 30, 1e-3);
    EXPECT_NEAR(engine::math::EulerAngles(model->transform.LocalRotation()).x, 0, 1e-3);
    engine.SetTimeScale(0);
    RunFrames(1);
    // The same drag while paused leaves the angle at 30; if it counted, the model would stand at
    // 60.
    rotator->RotateTarget(-20, 0);
    EXPECT_NEAR(engine::math::EulerAngles(model->transform.LocalRotation()).y, 30, 1e-3);
}

TEST_F(UIWidgetsTest, IndicatorFlasherLoopsAndStops) {
    engine::GameObject* object = nullptr;
    Build([&] {
        object = Create("Indicator");
        object->AddComponent<engine::ui::Widget>();
        // Starts disabled, so that finding it enabled below proves the flash switched it on.
        object->AddComponent<engine::ui::TweenAlpha>()->SetEnabled(false);
        object->AddComponent<IndicatorFlasher>();
    });
    auto* flasher = object->GetComponent<IndicatorFlasher>();
    auto* tween = object->GetComponent<engine::ui::TweenAlpha>();
    flasher->FlashIndicatorOnce();
    EXPECT_TRUE(tween->Enabled());
    flasher->ToggleLoopIndicatorFlash(true);
    EXPECT_EQ(tween->style, engine::ui::TweenStyle::Loop);
    // Ending the loop both restores the Once style and disables the tween, so the indicator does
    // not play on to the end of a cycle.
    flasher->ToggleLoopIndicatorFlash(false);
    EXPECT_EQ(tween->style, engine::ui::TweenStyle::Once);
    EXPECT_FALSE(tween->Enabled());
}

}  // namespace
