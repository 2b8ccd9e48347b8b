#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "support/UIFixture.h"

using namespace engine::ui;

namespace {
// Stands in for the world: counts the taps that hit no widget.
class TapCounter : public engine::Component, public PointerHandler {
public:
    // Keeps the point along with the count, so a test can tell that the tap arrived with its own
    // coordinates.
    void OnTap(const PointerEvent& event) override {
        ++taps;
        last = event.point;
    }
    int taps = 0;
    engine::Vector2 last{0, 0};
};

class UIInputTest : public test::UIFixture {
protected:
    // Positions are relative to the parent: Tabs sits at (0, 100), so the buttons are centred at
    // (-100, 100) and (100, 100) on screen. At 100 by 50, Buy covers x -150 to -50 and y 75 to
    // 125.
    UIInputTest() {
        world = Create("World")->AddComponent<TapCounter>();
        UIInput::SetFallThrough(&world->Owner());
        shop = AddWidget("Shop", nullptr, {0, 0}, {400, 400});
        tabs = AddWidget("Tabs", shop, {0, 100}, {400, 100});
        buy = AddButton("BuyButton", "Buy", tabs, {-100, 0}, {100, 50});
        sell = AddButton("SellButton", "Sell", tabs, {100, 0}, {100, 50});
        buy->onClick.Add([this] { ++buys; });
        sell->onClick.Add([this] { ++sells; });
    }
    TapCounter* world = nullptr;
    engine::GameObject* shop = nullptr;
    engine::GameObject* tabs = nullptr;
    Button* buy = nullptr;
    Button* sell = nullptr;
    int buys = 0;
    int sells = 0;
};
}  // namespace

TEST_F(UIInputTest, TapsReachButtonsByPathAndByPoint) {
    EXPECT_TRUE(TapPath("Shop/Tabs/BuyButton"));
    // The path may also begin with the name of the root object.
    EXPECT_TRUE(TapPath("UI Root/Shop/Tabs/SellButton"));
    EXPECT_TRUE(TapPoint({-120, 110}));  // inside BuyButton at (-100, 100)
    EXPECT_EQ(buys, 2);
    EXPECT_EQ(sells, 1);
    EXPECT_EQ(world->taps, 0);
}

TEST_F(UIInputTest, TapOnNoWidgetFallsThroughToTheWorld) {
    EXPECT_TRUE(TapPoint({0, 100}));  // between the buttons: widgets without colliders take nothing
    EXPECT_TRUE(TapPoint({900, 900}));
    EXPECT_EQ(world->taps, 2);
    EXPECT_EQ(world->last, engine::Vector2(900, 900));
    EXPECT_EQ(buys + sells, 0);
    // With no world object to fall back on, the same tap reaches nothing and returns false.
    UIInput::SetFallThrough(nullptr);
    EXPECT_FALSE(TapPoint({900, 900}));
}

TEST_F(UIInputTest, TopmostTargetUnderThePointTakesTheTap) {
    // Added after the shop and centred on Buy, so both lie under the tapped point and the later
    // one is on top.
    Button* cover = AddButton("Cover", "Close", nullptr, {-100, 100}, {60, 60});
    int closes = 0;
    cover->onClick.Add([&] { ++closes; });
    EXPECT_TRUE(TapPoint({-100, 100}));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(buys, 0);
}

TEST_F(UIInputTest, OnlyAFullScreenTargetDrawnOverAWidgetCoversIt) {
    AddButton("Cover", "Close", nullptr, {-100, 100}, {60, 60});
    EXPECT_EQ(UIInput::FullScreenCover(buy->Owner()), nullptr) << "a small widget on top is no cover";
    // Large enough to cover both buttons wherever they are on the screen, unlike the small button
    // above.
    engine::GameObject* catcher = AddWidget("Catcher", nullptr, {640, 360}, {100000, 100000});
    auto* collider = catcher->AddComponent<BoxCollider>();
    Button* onCatcher = AddButton("Next", "Next", catcher, {640, 360}, {100, 50});
    EXPECT_EQ(UIInput::FullScreenCover(buy->Owner()), catcher);
    EXPECT_EQ(UIInput::FullScreenCover(sell->Owner()), catcher);
    EXPECT_EQ(UIInput::FullScreenCover(*catcher), nullptr);
    EXPECT_EQ(UIInput::FullScreenCover(onCatcher->Owner()), nullptr)
        << "a widget on the catcher is drawn over it";
    // The widget itself stays active; switching off its collider alone is enough to stop it
    // covering others.
    collider->SetEnabled(false);
    EXPECT_EQ(UIInput::FullScreenCover(buy->Owner()), nullptr) << "a catcher switched off lets taps through";
}

TEST_F(UIInputTest, DisabledButtonsAndCollidersOffTakeNoTap) {
    // A disabled button still takes the tap and hides what lies below, whereas a collider that is
    // off, as on Sell further down, lets a tap by point pass through and makes a tap by path fail.
    buy->SetIsEnabled(false);
    EXPECT_TRUE(TapPath("Shop/Tabs/BuyButton"));  // reaches it, but it does nothing
    EXPECT_TRUE(TapPoint({-100, 100}));
    EXPECT_EQ(buys, 0);
    EXPECT_EQ(world->taps, 0);  // a disabled button still covers what is below

    sell->Owner().GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(TapPath("Shop/Tabs/SellButton"));
    EXPECT_TRUE(log.Has("Tap: 'Shop/Tabs/SellButton' takes no taps"));
    EXPECT_TRUE(TapPoint({100, 100}));  // passes through to the world
    EXPECT_EQ(sells, 0);
    EXPECT_EQ(world->taps, 1);
}

TEST_F(UIInputTest, HiddenMissingAndCameraOffWidgetsAreRefused) {
    // The button itself stays active; switching off its parent is enough to hide it. A tap by path
    // is then refused, while a tap at the same spot goes on to the world.
    tabs->SetActive(false);
    EXPECT_FALSE(TapPath("Shop/Tabs/BuyButton"));
    EXPECT_TRUE(log.Has("Tap: 'Shop/Tabs/BuyButton' is not shown"));
    EXPECT_TRUE(TapPoint({-100, 100}));
    EXPECT_EQ(world->taps, 1);
    tabs->SetActive(true);

    EXPECT_FALSE(TapPath("Shop/Nope"));
    EXPECT_TRUE(log.Has("Tap: no widget at 'Shop/Nope'"));

    // The earlier tests tap without a camera, so having none blocks nothing. One that is present
    // but disabled blocks taps until it is enabled again.
    auto* camera = Create("Camera", uiRoot)->AddComponent<UICamera>();
    camera->SetEnabled(false);
    EXPECT_FALSE(TapPath("Shop/Tabs/BuyButton"));
    camera->SetEnabled(true);
    EXPECT_TRUE(TapPath("Shop/Tabs/BuyButton"));
    EXPECT_EQ(buys, 1);
}

TEST_F(UIInputTest, MovedWidgetsAreTappedWhereTheyAre) {
    // Moving the parent carries Buy from (-100, 100) to (-100, -100), and the tap has to follow
    // the new place.
    tabs->transform.SetLocalPosition({0, -100, 0});
    EXPECT_TRUE(TapPoint({-100, -100}));
    EXPECT_EQ(buys, 1);
}

TEST(ClickListTest, KeyedBindingsStaySingleAndCanBeRemovedOrReplaced) {
    ClickList clicks;
    std::vector<std::string> ran;
    // The value is not used; its address serves as the owner half of the key, next to the action
    // name.
    const int owner = 0;
    clicks.Add({&owner, "Open"}, [&] { ran.push_back("open1"); });
    clicks.Add({&owner, "Open"}, [&] { ran.push_back("open2"); });  // same action: one binding
    clicks.Add([&] { ran.push_back("plain"); });
    clicks.Add([&] { ran.push_back("plain"); });  // unkeyed: each one runs
    // One keyed binding and two plain ones. The second "Open" replaced the handler of the first,
    // so "open2" runs and "open1" does not.
    EXPECT_EQ(clicks.Count(), 3u);
    clicks.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"open2", "plain", "plain"}));

    EXPECT_TRUE(clicks.Remove({&owner, "Open"}));
    EXPECT_FALSE(clicks.Remove({&owner, "Open"}));
    // Set clears the whole list first, the two plain handlers included, so "close" is the one
    // handler left.
    clicks.Set({&owner, "Close"}, [&] { ran.push_back("close"); });
    ran.clear();
    clicks.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"close"}));
}

TEST(ClickListTest, HandlerMayChangeTheListWhileTheClickRuns) {
    ClickList clicks;
    int first = 0;
    int second = 0;
    const int owner = 0;
    // The handler removes its own binding and adds another while the list is being invoked, so
    // Invoke must cope with changes to what it is going through.
    clicks.Add({&owner, "First"}, [&] {
        ++first;
        clicks.Remove({&owner, "First"});
        clicks.Add([&] { ++second; });
    });
    // The first call runs the keyed handler, the second call the added one. If the added handler
    // had already run during the first call, its count would end at 2.
    clicks.Invoke();
    clicks.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);  // added during the first click, ran in the second
}
