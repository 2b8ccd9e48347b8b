/*
 * Walks the first-run wizard through its page handlers and checks what it leaves in the
 * preferences, the client and the scene loader. OpenStart loads the "Start" scene and finds the
 * wizard, ToNamePage passes the language and age pages, and a test then confirms a fixed or typed
 * name. A recording loader, registered as the scene loader service, turns the closing scene change
 * into a count. Preferences outlive a scene load, so a test either resets them between cases or
 * reopens the scene on purpose to act as a later visit.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "BootFixture.h"
#include "app/StartGUICallerScript.h"
#include "core/util/FixedPlayerNames.h"
#include "core/util/PlayerAge.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/TextInput.h"
#include "platform/ArrayPrefs.h"
#include "ui/ports/ISceneLoader.h"

namespace {

using Kestrune::FixedPlayerNames;
using Kestrune::PlayerAge;
using Wizard = Kestrune::StartGUICallerScript;
using Page = Wizard::Page;

// Counts the main-scene loads the wizard asks for.
struct RecordingLoader : Kestrune::ISceneLoader {
    // Both ways into the main scene feed one counter, so the tests do not depend on whether the
    // wizard asks for the online or the offline one.
    void LoadMainScene() override { ++mainLoads; }
    void LoadMainSceneOffline() override { ++mainLoads; }
    void ChooseMainRoom() override {}
    void SwitchOfflinePreference() override {}
    bool PlaysOffline() const override { return false; }
    void LoadSceneDirect(std::string_view) override {}
    int mainLoads = 0;
};

class StartGUICallerScriptTest : public test::BootFixture {
protected:
    StartGUICallerScriptTest() {
        NewInstall();
        // The recorder has to be registered before OpenStart loads the scene, or the wizard's load
        // requests would not land in loader_.
        engine::Service<Kestrune::ISceneLoader>::Register(&loader_);
    }
    // The destructor body runs before the members are destroyed, so the locator drops its pointer
    // while loader_ is still alive.
    ~StartGUICallerScriptTest() override { engine::Service<Kestrune::ISceneLoader>::Unregister(&loader_); }

    // "Start" as the intro leaves it.
    Wizard* OpenStart() {
        // Cleared before the scene loads, not after: with a saved name the wizard asks for the
        // main scene during the frames below, and a later reset would erase that request.
        loader_.mainLoads = 0;
        propertiesRaised = 0;
        engine.LoadScene("Start");
        RunFrames(2);
        wizard_ = engine.FindObjectOfType<Wizard>();
        // Subscribing comes after the opening frames, so only events raised by what a test does
        // next are counted. The connection is kept in a member because the callback must go on
        // counting after this function returns.
        if (wizard_)
            properties_ = wizard_->PlayerPropertiesSet.Subscribe([this](bool over13) {
                ++propertiesRaised;
                propertiesOver13 = over13;
            });
        return wizard_;
    }
    // Exactly one load passes; a second request fails the check just as a missing one does.
    bool LoadRequested() const { return loader_.mainLoads == 1; }
    // A new player's age page starts at over 13, so only the under-13 answer needs a toggle.
    // Passing true touches nothing and confirms whatever the page shows, which may be an answer
    // stored earlier.
    void ToNamePage(bool over13) {
        wizard_->LanguageGoButtonPressed();
        if (!over13) wizard_->ChangeAge();
        wizard_->AgeGoButtonPressed();
    }
    bool TypeNameButtonShows() const { return wizard_->customNameButton->ActiveSelf(); }
    // Sets the field and then calls the change handler by hand, in place of the notification that
    // real typing would give.
    void Type(const std::string& name) {
        wizard_->nameInput->SetValue(name);
        wizard_->UpdateCustomName();
    }

    int propertiesRaised = 0;
    bool propertiesOver13 = false;

private:
    RecordingLoader loader_;
    Wizard* wizard_ = nullptr;
    engine::Connection properties_;
};

TEST_F(StartGUICallerScriptTest, ASavedNameLoadsAtOnceAndLeavesTheAgeAnswerAlone) {
    // The empty optional is a player who was never asked, false one who answered under 13.
    // IsOver13 reads false for both, so only Answered can tell them apart.
    for (const std::optional<bool> stored : {std::optional<bool>{}, std::optional<bool>{false}}) {
        platform::Prefs::ResetInMemory();
        Second().SetString("PlayerName", "Grey Wind");
        if (stored) platform::ArrayPrefs::SetBool(PlayerAge::OVER_13_KEY, *stored);
        ASSERT_TRUE(OpenStart());
        EXPECT_TRUE(LoadRequested());
        // Loading straight away must not write a default age: with no stored key the question
        // still counts as unanswered.
        EXPECT_EQ(PlayerAge::Answered(), stored.has_value());
        EXPECT_FALSE(PlayerAge::IsOver13());
        EXPECT_EQ(client.LocalPlayerName(), "Grey Wind");
    }
}

TEST_F(StartGUICallerScriptTest, TheAgeIsStoredWhenTheAgePageIsConfirmedAndNeverOverwritten) {
    Wizard* wizard = OpenStart();
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->CurrentPage(), Page::Language);
    wizard->LanguageGoButtonPressed();
    EXPECT_EQ(wizard->CurrentPage(), Page::Age);
    wizard->ChangeAge();
    // The first toggle goes from true to false. It changes only the page; the store stays
    // unanswered until the Go button is pressed.
    EXPECT_TRUE(log.Has("Player is over thirteen: False"));
    EXPECT_FALSE(PlayerAge::Answered());
    wizard->AgeGoButtonPressed();
    EXPECT_TRUE(PlayerAge::Answered());
    EXPECT_FALSE(PlayerAge::IsOver13());
    // Under 13: fixed names only.
    EXPECT_FALSE(TypeNameButtonShows());
    // Calls the handler although its button is hidden, so the refusal has to sit in the handler
    // and not only in the button's visibility.
    wizard->CustomNameButtonPressed();
    EXPECT_EQ(wizard->CurrentPage(), Page::FixedName);

    // A later visit shows the stored answer and cannot change it.
    platform::Prefs::Second().DeleteKey("PlayerName");
    // With the name deleted the wizard stays open instead of loading the main scene, while the
    // stored age is still there.
    wizard = OpenStart();
    ToNamePage(true);
    EXPECT_FALSE(PlayerAge::IsOver13());
    EXPECT_FALSE(TypeNameButtonShows());
}

TEST_F(StartGUICallerScriptTest, EveryNameListWrapsBothWays) {
    Wizard* wizard = OpenStart();
    ASSERT_TRUE(wizard);
    ToNamePage(true);
    // Pointers to the index and to its two handlers let one loop drive all three name lists.
    struct Case {
        int Wizard::*index;
        void (Wizard::*minus)();
        void (Wizard::*plus)();
        int size;
    };
    const Case cases[] = {
        {&Wizard::i, &Wizard::Name1Minus, &Wizard::Name1Plus, int(FixedPlayerNames::fixedNames1.size())},
        {&Wizard::j, &Wizard::Name2Minus, &Wizard::Name2Plus, int(FixedPlayerNames::fixedNames2.size())},
        {&Wizard::k, &Wizard::Name3Minus, &Wizard::Name3Plus, int(FixedPlayerNames::fixedNames3.size())},
    };
    for (const Case& c : cases) {
        // From index 0 a step down must land on the last entry and a step up must return to the
        // first. With five names that is 0, 4, 0.
        wizard->*c.index = 0;
        (wizard->*c.minus)();
        EXPECT_EQ(wizard->*c.index, c.size - 1);
        (wizard->*c.plus)();
        EXPECT_EQ(wizard->*c.index, 0);
    }
    // The loop leaves all three indices at 0, so the expected text uses the first entry of each
    // list, joined by a space and then a hyphen. It also shows that the handlers rebuild the name
    // and do not just move the index.
    EXPECT_EQ(wizard->playerNameTemp, std::string(FixedPlayerNames::fixedNames1[0]) + " " +
                                          std::string(FixedPlayerNames::fixedNames2[0]) + "-" +
                                          std::string(FixedPlayerNames::fixedNames3[0]));
}

TEST_F(StartGUICallerScriptTest, ConfirmingAFixedNameSavesItAndRaisesThePropertiesOnce) {
    Wizard* wizard = OpenStart();
    ASSERT_TRUE(wizard);
    ToNamePage(true);
    // Taken from the page before confirming, so the test need not know which names the wizard
    // offers first.
    const std::string shown = wizard->playerNameTemp;
    wizard->FixedNameGOButtonPressed();
    // The repeated press stands for a double tap, which must neither raise the event nor request
    // the load again.
    wizard->FixedNameGOButtonPressed();
    EXPECT_EQ(Second().GetString("PlayerName"), shown);
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("PlayerNameSet"));
    EXPECT_EQ(propertiesRaised, 1);
    EXPECT_TRUE(propertiesOver13);
    EXPECT_TRUE(LoadRequested());
}

// The wizard's scene has loggers of their own: an answer of over 13 reaches both analytics services
// once, as it is given, though the age flag was not yet set when the scene opened.
TEST_F(StartGUICallerScriptTest, TheAgeAnswerReachesBothAnalyticsServicesOnceWhenTheNameIsConfirmed) {
    for (const bool over13 : {true, false}) {
        SCOPED_TRACE(over13);
        platform::Prefs::ResetInMemory();
        // The recorded analytics events are not part of the preferences, so they need clearing of
        // their own or the second pass would count the first one's.
        outside.events.Clear();
        outside.appEvents.Clear();
        Wizard* wizard = OpenStart();
        ASSERT_TRUE(wizard);
        ToNamePage(over13);
        // Confirming the age page alone sends nothing; the event waits for the name.
        EXPECT_EQ(outside.events.Count("PlayerOver13Created"), 0);
        wizard->FixedNameGOButtonPressed();
        wizard->FixedNameGOButtonPressed();
        EXPECT_EQ(outside.events.Count("PlayerOver13Created"), over13 ? 1 : 0);
        EXPECT_EQ(outside.appEvents.Count("PlayerOver13Created"), over13 ? 1 : 0);
        // Extra frames give anything that reports on a later update the chance to send a
        // duplicate.
        RunFrames(2);
        EXPECT_EQ(outside.events.Count("PlayerOver13Created"), over13 ? 1 : 0);
    }
}

TEST_F(StartGUICallerScriptTest, ATypedNameIsTidiedSavedAndRaisesThePropertiesOnce) {
    Wizard* wizard = OpenStart();
    ASSERT_TRUE(wizard);
    ToNamePage(true);
    wizard->CustomNameButtonPressed();
    EXPECT_EQ(wizard->CurrentPage(), Page::CustomName);
    // Blanks at both ends are dropped and the inner run of space, tab and two spaces shrinks to
    // one space, giving "Grey Wind".
    Type("  Grey \t  Wind ");
    wizard->CustomNameGOButtonPressed();
    wizard->CustomNameGOButtonPressed();
    EXPECT_EQ(Second().GetString("PlayerName"), "Grey Wind");
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("PlayerNameSet"));
    EXPECT_EQ(propertiesRaised, 1);
    EXPECT_TRUE(LoadRequested());
}

TEST_F(StartGUICallerScriptTest, RefusedTypedNamesSaveNothing) {
    struct Case {
        const char* typed;
        const char* info;  // the toast's term, or none for the ban
        bool banned;
    };
    // The blank-only entry is empty once tidied, the third has 25 letters, and "Wolf#1" fails on
    // its "#". The banned entry stands last because its stored ban has to survive the loop for the
    // visit checked after it.
    const Case cases[] = {
        {"", "InfoLabel_NameEmpty", false},
        {"  \t ", "InfoLabel_NameEmpty", false},
        {"Abcdefghijklmnopqrstuvwxy", "InfoLabel_NameTooLong", false},
        {"Wolf#1", "InfoLabel_SpecialCharacters", false},
        {"bullshit wolf", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this reset an earlier case's leftovers could decide the result of the next one.
        platform::Prefs::ResetInMemory();
        Wizard* wizard = OpenStart();
        ASSERT_TRUE(wizard);
        ToNamePage(true);
        wizard->CustomNameButtonPressed();
        Type(c.typed);
        wizard->CustomNameGOButtonPressed();
        EXPECT_FALSE(Second().HasKey("PlayerName"));
        EXPECT_FALSE(platform::ArrayPrefs::GetBool("PlayerNameSet"));
        EXPECT_FALSE(LoadRequested());
        EXPECT_EQ(propertiesRaised, 0);
        EXPECT_EQ(Second().GetInt("CustomNameBan", 0), c.banned ? 1 : 0);
        // A name the player can correct leaves them on the typing page; a ban sends them back to
        // the fixed names.
        EXPECT_EQ(wizard->CurrentPage(), c.banned ? Page::FixedName : Page::CustomName);
        if (c.info) EXPECT_TRUE(log.HasSubstring(std::string("(") + c.info + ")"));
    }
    // The ban holds at the next visit: the switch to typed names is gone from the start.
    Wizard* again = OpenStart();
    ASSERT_TRUE(again);
    EXPECT_FALSE(TypeNameButtonShows());
}

}  // namespace
