/*
 * Drives the main scene's menu by tapping widgets and checks the visible text, the popups, the
 * current view and the stored preferences. The fixture builds the screens and opens Main, so each
 * test starts there. Tests open the menu, tap entries by path and run simulated time so that
 * transitions and delayed view changes can finish. The room tests instead register a room client
 * as a service and call SetRoomInfo directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/RoomClient.h"
#include "platform/RoomOptions.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTemplates.h"
#include "ui/UITestScene.h"
#include "ui/framework/MenuUI.h"
#include "ui/ports/IRoomNameDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

using namespace Kestrune;

namespace {

// The main scene's UI as the game builds it, with a stand-in navigator and the shipped terms.
class MenuUITest : public test::UIFixture {
protected:
    MenuUITest() {
        // Preferences are emptied, and terms and templates put in place, before Build runs, so the
        // screens are not built on settings left by an earlier test.
        platform::Prefs::ResetInMemory();
        UseShippedTerms();
        RegisterSceneTemplates();
        Build([&] {
            navigator = Create("MainCamera")->AddComponent<test::FakeNavigator>();
            manager = BuildMainSceneScreens(uiRoot).manager;
            RegisterMainSceneServices(engine);
        });
        RunFrames(1);
        menu = engine.FindObjectOfType<MenuUI>(true);
        manager->ChangeView(ViewNames::Main);
        RunFor(1);
    }
    ~MenuUITest() override {
        // Some tests register room clients that are local to their own body, so the registration
        // is cleared here along with the preferences.
        engine::Service<platform::RoomClient>::Reset();
        platform::Prefs::ResetInMemory();
    }

    // Needs the Main view to be up, since it taps that screen's button. With shortcuts it goes on
    // to the Game tab, which holds the entries under Menu/Tabs/Game. A failed ASSERT returns from
    // this helper only; the calling test carries on.
    void OpenMenu(bool shortcuts = false) {
        ASSERT_TRUE(TapPath("Screens/Main/Panels/MenuButton"));
        RunFor(1);
        if (shortcuts) {
            ASSERT_TRUE(TapPath("Menu/Tabs/TabButtons/GameTab"));
            RunFor(1);
        }
    }
    void CloseMenu() {
        ASSERT_TRUE(TapPath("Menu/Close"));
        RunFor(1);
    }
    // Matches any part of the screen's text. Button captions are passed with their brackets, as in
    // "[Rate Us]", which keeps them from matching part of a longer caption.
    bool Shows(const std::string& text) const { return Screen().find(text) != std::string::npos; }
    std::optional<ViewNames> View() const { return manager->CurrentViewName(); }

    MainSceneUIManager* manager = nullptr;
    test::FakeNavigator* navigator = nullptr;
    MenuUI* menu = nullptr;
};

TEST_F(MenuUITest, ATapNavigationToggleWhileFollowingGoesBackToTheWorldHalfASecondAfterClosing) {
    // The toggled round ends on Main. The second round goes back to Follow and would fail if the
    // change flag of the first were still set.
    for (bool toggled : {true, false}) {
        manager->ChangeView(ViewNames::Follow);
        RunFor(1);
        menu->Show();
        RunFor(1);
        if (toggled) ASSERT_TRUE(TapPath("Menu/Tabs/Settings/CamStyle"));
        ASSERT_TRUE(TapPath("Menu/Close"));
        // The two checks fall 0.45 and 0.55 seconds after closing, on either side of the half
        // second: the view must still be Follow at the first and, if toggled, Main at the second.
        RunFor(0.45);
        EXPECT_EQ(View(), ViewNames::Follow) << toggled;
        RunFor(0.1);
        EXPECT_EQ(View(), toggled ? ViewNames::Main : ViewNames::Follow) << toggled;
        EXPECT_FALSE(menu->camStyleWasChanged);
    }
}

TEST_F(MenuUITest, TheCameraStyleLabelKeepsItsTextUntilTheStyleIsToggled) {
    OpenMenu();
    EXPECT_TRUE(Shows("[Navigation Style]")) << Screen();
    // The first tap turns tap navigation off and stores 0, the second turns it on again and stores
    // 1. Until then the label has only its general caption.
    ASSERT_TRUE(TapPath("Menu/Tabs/Settings/CamStyle"));
    EXPECT_TRUE(Shows("[Joystick Style]")) << Screen();
    EXPECT_EQ(platform::Prefs::Plain().GetInt("standardNavigationActive"), 0);
    ASSERT_TRUE(TapPath("Menu/Tabs/Settings/CamStyle"));
    EXPECT_TRUE(Shows("[Tap Navigation]")) << Screen();
    EXPECT_EQ(platform::Prefs::Plain().GetInt("standardNavigationActive"), 1);
}

TEST_F(MenuUITest, TheRateEntryIsHiddenWhileThePlayerIsBanned) {
    platform::Prefs::Second().SetBool("PlayerIsBanned", true);
    OpenMenu(true);
    // Free Prize sits on the same tab, so finding it proves that the tab is open and that Rate Us
    // is missing for its own reason.
    EXPECT_TRUE(Shows("[Free Prize]")) << Screen();
    EXPECT_FALSE(Shows("[Rate Us]")) << Screen();
    // The menu is closed and opened again so that the lifted ban is picked up.
    CloseMenu();
    platform::Prefs::Second().SetBool("PlayerIsBanned", false);
    OpenMenu(true);
    EXPECT_TRUE(Shows("[Rate Us]")) << Screen();
}

TEST_F(MenuUITest, TheFreePrizeOpensTheLinksOnlyForPlayersOver13) {
    for (bool over13 : {false, true}) {
        platform::ArrayPrefs::SetBool("PlayerOver13", over13);
        OpenMenu(true);
        ASSERT_TRUE(TapPath("Menu/Tabs/Game/FreePrize"));
        RunFor(1);
        // Each round allows one outcome: under 13 the message appears and the links popup stays
        // hidden, over 13 it is the other way round.
        EXPECT_EQ(Shows("This is not available for players under 13."), !over13) << over13 << Screen();
        EXPECT_EQ(menu->socialMediaLinksPopup->Showing(), over13) << over13;
        if (over13) {
            EXPECT_EQ(manager->CurrentPopup(), menu->socialMediaLinksPopup.Get());
            ASSERT_TRUE(TapPath("SocialMediaLinks/Close"));
            RunFor(1);
        }
        menu->Hide();
        // The long wait lets the message of the first round disappear, as the second round checks
        // that it is absent.
        RunFor(5);
    }
}

TEST_F(MenuUITest, StablesClosesTheMenuAndShowsTheHabitatScreenATenthOfASecondLater) {
    OpenMenu(true);
    ASSERT_TRUE(TapPath("Menu/Tabs/Game/Stables"));
    // No time has passed since the tap, so the menu must be off the stack at once. The view
    // follows later, between the checks at 0.05 and 0.15 seconds.
    EXPECT_EQ(manager->PopupStackSize(), 0u);
    EXPECT_FALSE(menu->Showing());
    // Cleared, not hidden: navigation stays off until the next screen brings it back.
    EXPECT_FALSE(navigator->Enabled());
    RunFor(0.05);
    EXPECT_EQ(View(), ViewNames::Main);
    RunFor(0.1);
    EXPECT_EQ(View(), ViewNames::Habitat);
    RunFor(1);
    ASSERT_TRUE(TapPath("Screens/Habitat/Panels/ReturnToMain"));
    EXPECT_EQ(View(), ViewNames::Main);
    EXPECT_TRUE(navigator->Enabled());
}

TEST_F(MenuUITest, EveryMenuShortcutAndWorldButtonReachesItsScreenOrPopup) {
    // One way to leave the Main screen: the widget to tap, whether the menu must be opened first,
    // and the result. The result is either a view or, when view is empty, the name of the popup's
    // object, so popup must be set in that case.
    struct Case {
        const char* path;
        bool fromMenu;
        std::optional<ViewNames> view;
        const char* popup;
    };
    const Case cases[] = {
        {"Menu/Tabs/Game/Breeding", true, ViewNames::Breed, nullptr},
        {"Menu/Tabs/Game/Evolution", true, ViewNames::EvolutionView, nullptr},
        {"Menu/Tabs/Game/Quests", true, std::nullopt, "Quests"},
        {"Menu/Tabs/Game/Glossary", true, std::nullopt, "Glossary"},
        {"Menu/Tabs/Game/Cutscenes", true, std::nullopt, "Cutscenes"},
        {"Screens/Main/BottomLeft/HabitatButton", false, ViewNames::Habitat, nullptr},
        {"Screens/Main/BottomLeft/ShopButton", false, ViewNames::ShopEntry, nullptr},
    };
    for (const Case& c : cases) {
        if (c.fromMenu) OpenMenu(true);
        ASSERT_TRUE(TapPath(c.path)) << c.path;
        RunFor(1);
        if (c.view) {
            EXPECT_EQ(View(), c.view) << c.path;
            // The view's text is also its object name under Screens, so Habitat is left through
            // Screens/Habitat/Panels/ReturnToMain.
            ASSERT_TRUE(TapPath("Screens/" + std::string(ViewNamesText(*c.view)) + "/Panels/ReturnToMain"));
        } else {
            // An ASSERT, because the next line dereferences the popup.
            ASSERT_NE(manager->CurrentPopup(), nullptr) << c.path;
            EXPECT_EQ(manager->CurrentPopup()->Owner().Name(), c.popup);
            EXPECT_EQ(manager->PopupStackSize(), 1u) << "the menu was cleared off the stack";
            ASSERT_TRUE(TapPath(std::string(c.popup) + "/Close"));
        }
        RunFor(1);
        // Each case has to end on Main with an empty stack, since the next one starts its taps
        // from there.
        EXPECT_EQ(View(), ViewNames::Main) << c.path;
        EXPECT_EQ(manager->PopupStackSize(), 0u) << c.path;
    }
}

// The room scheme's display name: the name after the type and the id.
class DisplayAfterId final : public IRoomNameDisplay {
public:
    std::string DisplayRoomName(std::string_view name) const override {
        // Position 12 skips a four-letter type, a six-digit id and the space after each, so "MAIN
        // 123456 Den" gives "Den". Names under 14 characters, such as "Offline" with 7, are
        // returned whole, which also keeps substr from starting past the end.
        return std::string(name.size() < 14 ? name : name.substr(12));
    }
};

TEST_F(MenuUITest, TheRoomLineNamesTheRoomAndCountsPlayersOnlyWhenOnline) {
    DisplayAfterId names;
    engine::Service<IRoomNameDisplay>::Register(&names);
    platform::InProcessRoomService service;
    // Runs each posted action at once, so connecting, creating and joining need no frames in
    // between.
    auto post = [](std::function<void()> action) { action(); };
    platform::InProcessRoomClient host(service, post);
    platform::InProcessRoomClient guest(service, post);
    DynamicLocalizedUILabel* label = menu->roomNameLabel.Get();
    ASSERT_NE(label, nullptr);

    // Outside a room the line keeps its text.
    engine::Service<platform::RoomClient>::Register(&host);
    // The host is registered but has not created a room yet, so this text must survive the call.
    label->SetText("before");
    menu->SetRoomInfo();
    EXPECT_EQ(label->UiLabel()->Text(), "before");

    host.ConnectUsingSettings("2.4");
    guest.ConnectUsingSettings("2.4");
    // The limit of 12 and the two clients in the room give the "2/12" expected below.
    ASSERT_TRUE(host.CreateRoom("MAIN 123456 Den", platform::RoomOptions{12}));
    ASSERT_TRUE(guest.JoinRoom("MAIN 123456 Den"));
    menu->SetRoomInfo();
    EXPECT_EQ(label->UiLabel()->Text(), "Room: Den\nPlayers: 2/12\nYou are currently online");

    platform::InProcessRoomClient solo(service, post);
    solo.SetOfflineMode(true);
    ASSERT_TRUE(solo.CreateRoom("Offline", platform::RoomOptions{1}));
    // The solo client takes the host's place as the service. Offline, the line with the player
    // count is dropped.
    engine::Service<platform::RoomClient>::Register(&solo);
    menu->SetRoomInfo();
    EXPECT_EQ(label->UiLabel()->Text(), "Room: Offline\nYou are currently offline");
    // The display object is local to this test, so it is unregistered before it goes out of scope.
    engine::Service<IRoomNameDisplay>::Unregister(&names);
}

TEST_F(MenuUITest, TheRoomLineShowsARoomNameAsTypedEvenWhenItIsATerm) {
    auto shipped = engine::i18n::TermTable::Load(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "i18n" /
                                                 "english.json");
    ASSERT_TRUE(shipped);
    nlohmann::json english(shipped->Texts());
    // Adds a term whose key equals the room name used below. If the name were looked up as a term,
    // the line would read "Lone Den" instead of "Offline".
    english["Offline"] = "Lone Den";
    auto table = engine::i18n::TermTable::Parse(english.dump(), "english.json");
    ASSERT_TRUE(table);
    engine::i18n::Localization::Shared().SetTable(engine::i18n::ENGLISH, std::move(*table));

    platform::InProcessRoomService service;
    platform::InProcessRoomClient solo(service, [](std::function<void()> action) { action(); });
    solo.SetOfflineMode(true);
    ASSERT_TRUE(solo.CreateRoom("Offline", platform::RoomOptions{1}));
    engine::Service<platform::RoomClient>::Register(&solo);
    menu->SetRoomInfo();
    EXPECT_EQ(menu->roomNameLabel->UiLabel()->Text(), "Room: Offline\nYou are currently offline");
}

}  // namespace
