/*
 * Tests the hub that ties together the selected wolf, the currencies and the experience banks, in
 * an engine holding little more than the hub itself. A test first adds wolves or saves a selection
 * and then builds the hub, because the hub chooses its wolf while it is being built. Rewards are
 * checked against fixed starting amounts, including those paid over time and cut short. Other
 * tests cover level-ups, the toasts for missing currency, and listeners that leave with their
 * scene while the wolves live on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/OversightModel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Label.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "support/EngineFixture.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

using OM = OversightModel;

// Reads how many wolves are owned when its begin step runs.
class WolfCountProbe : public engine::Component {
public:
    // A begin step is the earliest moment at which other parts of the scene may ask for the
    // wolves.
    void OnBegin() override { ownedAtBegin = CharacterManager::Instance().GetNumberOfCharacters(); }
    // A value of -1 would mean that the begin step did not run.
    int ownedAtBegin = -1;
};

// The starting amounts of 1000 gold and 10 gems are the base of the sums expected below. They are
// set in the constructor body, when the member holding the bank world already exists.
class OversightModelTest : public test::EngineFixture {
protected:
    OversightModelTest() {
        SupplyAssets::Gold().Initialize(1000);
        SupplyAssets::Gems().Initialize(10);
        SupplyAssets::Meat().Initialize(0);
    }

    // Creates the hub and runs one frame, so its begin step is over when it is returned. Wolves
    // and saved selections must be in place before the call.
    OversightModel* BuildHub() {
        Build(
            [&] { hub = ::test::AddService<OversightModel, Kestrune::IOversightHub>(Create("Oversight")); });
        RunFrames(1);
        return hub;
    }
    static CharacterManager& Wolves() { return CharacterManager::Instance(); }
    // The wolf's index within its habitat follows from the order of the calls, starting at 0. The
    // selection tests rely on this.
    static std::shared_ptr<CharacterEntity> AddWolf(int habitat, std::string name, int kind = 3) {
        return Wolves().AddNewCharacter(habitat, CharacterDataContainer::GetCharacterData(kind), 0, name,
                                        Personality::Alpha, 1);
    }
    // Writes the keys directly, as an earlier session would have left them, since no hub exists
    // yet to save them.
    static void SaveSelection(int habitat, int index) {
        platform::Prefs::Second().SetInt(OM::SELECTED_HABITAT_KEY, habitat);
        platform::Prefs::Second().SetInt(OM::SELECTED_WOLF_KEY, index);
    }
    static int Gold() { return SupplyAssets::Gold().Amount(); }
    static int Gems() { return SupplyAssets::Gems().Amount(); }

    test::ScopedBankWorld world;
    // Owned by the engine. It dangles after the hub's object is destroyed, until BuildHub sets it
    // again.
    OversightModel* hub = nullptr;
};

// The starting wolf has to be there before any begin step, or components that begin ahead of the
// hub would count none.
TEST_F(OversightModelTest, NewSaveGetsMidnightBeforeAnyBeginStepAndSelectsIt) {
    // Built before the hub in the same scene, so its begin step comes first.
    WolfCountProbe* probe = nullptr;
    // Creation order decides the order of the begin steps, so the probe must be made first for the
    // test to mean anything.
    Build([&] {
        probe = Create("Probe")->AddComponent<WolfCountProbe>();
        hub = ::test::AddService<OversightModel, Kestrune::IOversightHub>(Create("Oversight"));
    });
    RunFrames(1);
    EXPECT_EQ(probe->ownedAtBegin, 1);
    ASSERT_NE(hub->SelectedWolf, nullptr);
    EXPECT_EQ(hub->SelectedWolf->name(), "Midnight");
    EXPECT_EQ(hub->SelectedWolf->CharID(), 0);
    EXPECT_EQ(hub->SelectedWolf->Personality(), Personality::Beta);
    EXPECT_EQ(*hub->SelectedWolf->ID(), CharEntityID(0, 0));
    EXPECT_TRUE(CharacterDataContainer::GetCharacterData(0).Unlocked());
    // Selecting the starting wolf by default is not saved; only a choice made through
    // SetSelectedWolf is.
    EXPECT_FALSE(platform::Prefs::Second().HasKey(OM::SELECTED_HABITAT_KEY));
    EXPECT_EQ(OM::Instance(), hub);
}

// One owned wolf in any habitat is enough to keep the starting wolf from being added.
TEST_F(OversightModelTest, OwnedWolvesGetNoStartingWolf) {
    AddWolf(2, "Fang");
    BuildHub();
    EXPECT_EQ(Wolves().GetNumberOfCharacters(), 1);
    EXPECT_EQ(hub->SelectedWolf->name(), "Fang");  // habitat 0 is empty: the first owned wolf
}

// A, B and C get the indices 0, 1 and 2 in habitat 4. "Ash" in habitat 0 is what the hub would
// choose without a saved selection, so finding "C" proves that both keys were read.
TEST_F(OversightModelTest, SavedSelectionIsRestored) {
    AddWolf(0, "Ash");
    for (const char* name : {"A", "B", "C"}) AddWolf(4, name);
    SaveSelection(4, 2);
    BuildHub();
    EXPECT_EQ(hub->SelectedWolf->name(), "C");
}

// Once C is removed, index 2 of habitat 4 no longer exists and the hub takes "Ash" from habitat 0.
// The saved keys keep their old values, because the fallback is not a choice of the player.
TEST_F(OversightModelTest, SelectionOfARemovedWolfFallsBackWithoutWriting) {
    AddWolf(0, "Ash");
    for (const char* name : {"A", "B", "C"}) AddWolf(4, name);
    SaveSelection(4, 2);
    Wolves().RemoveCharacterInHabitat(CharEntityID(4, 2));
    BuildHub();
    EXPECT_EQ(hub->SelectedWolf->name(), "Ash");
    EXPECT_EQ(platform::Prefs::Second().GetInt(OM::SELECTED_HABITAT_KEY), 4);
    EXPECT_EQ(platform::Prefs::Second().GetInt(OM::SELECTED_WOLF_KEY), 2);
}

TEST_F(OversightModelTest, SelectingWritesBothKeysAndRefusesAnUnknownWolf) {
    AddWolf(0, "Ash");
    AddWolf(7, "Bree");
    BuildHub();
    hub->SetSelectedWolf(CharEntityID(7, 0));
    EXPECT_EQ(hub->SelectedWolf->name(), "Bree");
    EXPECT_EQ(platform::Prefs::Second().GetInt(OM::SELECTED_HABITAT_KEY), 7);
    EXPECT_EQ(platform::Prefs::Second().GetInt(OM::SELECTED_WOLF_KEY), 0);

    // Habitat 9 holds no wolf. The request is logged, and neither the selection nor the saved
    // habitat changes.
    hub->SetSelectedWolf(CharEntityID(9, 1));
    EXPECT_EQ(hub->SelectedWolf->name(), "Bree");
    EXPECT_EQ(platform::Prefs::Second().GetInt(OM::SELECTED_HABITAT_KEY), 7);
    EXPECT_TRUE(log.HasSubstring("Cannot select a wolf at habitat 9, index 1"));
}

// The arguments are gold, gems and player experience. In the first call only the 5 gems count,
// giving 10 + 5, and the experience event must not fire for the -3. In the second the 20 gold and
// 4 experience count.
TEST_F(OversightModelTest, GiveRewardSkipsAmountsOfZeroOrLess) {
    BuildHub();
    int xpEvents = 0;
    auto c = hub->PlayerXpBank->PlayerXPValueChanged.Subscribe([&] { ++xpEvents; });
    hub->GiveReward(0, 5, -3);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Gems(), 15);
    EXPECT_EQ(xpEvents, 0);
    hub->GiveReward(20, 0, 4);
    EXPECT_EQ(Gold(), 1020);
    EXPECT_EQ(hub->PlayerXpBank->CurrentXpForLevel, 4);
}

// Every step pays one unit of each kind that still has something left, so the smaller amount
// finishes first: the 3 gems are complete after 0.1 s while the 10 gold are still running.
TEST_F(OversightModelTest, GradualRewardPaysAUnitOfEachKindPerStep) {
    BuildHub();
    hub->GiveRewardGradually(10, 3, 0);
    EXPECT_EQ(Gold(), 1001);  // the first step runs at once
    EXPECT_EQ(Gems(), 11);
    RunFor(0.1);
    EXPECT_EQ(Gems(), 13);
    EXPECT_LT(Gold(), 1010);
    RunFor(0.5);
    EXPECT_EQ(Gold(), 1010);
    EXPECT_EQ(Gems(), 13);
    EXPECT_EQ(world.sounds.counterIncrements, 1);
    // The counting sound is switched on once and off once, not once per step.
    EXPECT_EQ(world.sounds.counterLoop, (std::vector<bool>{true, false}));
}

// The loop must also be switched off when there is nothing to pay, and no frame has to run for
// that.
TEST_F(OversightModelTest, GradualRewardOfNothingTogglesTheLoopInOneStep) {
    BuildHub();
    hub->GiveRewardGradually(0, 0, 0);
    EXPECT_EQ(world.sounds.counterLoop, (std::vector<bool>{true, false}));
    EXPECT_EQ(Gold(), 1000);
}

// A reward once promised is never lost. When the hub is switched off or destroyed in the middle of
// the payment, the rest is paid in one go, giving 1000 + 50 gold and 10 + 4 gems.
TEST_F(OversightModelTest, GradualRewardStoppedHalfwayHasPaidEverything) {
    struct Case {
        const char* how;
        bool destroy;
    };
    for (const Case& c : {Case{"deactivated", false}, Case{"destroyed", true}}) {
        // The currencies outlast the hub, so the second case needs its starting amounts again.
        SupplyAssets::Gold().Initialize(1000);
        SupplyAssets::Gems().Initialize(10);
        BuildHub();
        hub->GiveRewardGradually(50, 4, 3);
        RunFor(0.2);
        // Makes sure the payment is still under way; otherwise the stop would test nothing.
        ASSERT_LT(Gold(), 1050) << c.how;
        if (c.destroy) {
            // The destruction is carried out by the next frame, and the rest is paid with it. The
            // hub must not be touched afterwards, so its experience is checked in the other
            // branch.
            engine.Destroy(&hub->Owner());
            RunFrames(1);
        } else {
            // Deactivating pays the rest within the call, before any frame runs.
            hub->Owner().SetActive(false);
            EXPECT_EQ(hub->PlayerXpBank->CurrentXpForLevel, 3) << c.how;
        }
        EXPECT_EQ(Gold(), 1050) << c.how;
        EXPECT_EQ(Gems(), 14) << c.how;
        RunFor(1);
        EXPECT_EQ(Gold(), 1050) << c.how;  // nothing is paid twice
        if (!c.destroy) {
            // A hub that was only deactivated still exists and has to go before the next case
            // builds another one.
            engine.Destroy(&hub->Owner());
            RunFrames(1);
        }
    }
}

// The gold arrives in full, 1000 + 10, although the parts add up to 7, and the negative gems take
// nothing away.
TEST_F(OversightModelTest, NegativePartOfAGradualRewardDoesNotShortenTheRest) {
    BuildHub();
    hub->GiveRewardGradually(10, -3, 0);
    RunFor(1);
    EXPECT_EQ(Gold(), 1010);
    EXPECT_EQ(Gems(), 10);
}

// Level 2 gives 200 gold and 1 gem, and level 33 gives 1550 gold and 5 gems. A level beyond the
// tables is logged and pays their last entry, here 1600 gold.
TEST_F(OversightModelTest, LevelRewardsReadTheTablesAndHoldTheIndexInside) {
    BuildHub();
    hub->GrantLevelUpRewards(2);
    EXPECT_EQ(Gold(), 1200);
    EXPECT_EQ(Gems(), 11);
    hub->GrantLevelUpRewards(33);
    EXPECT_EQ(Gold(), 2750);
    EXPECT_EQ(Gems(), 16);
    // Emptied so that the message found below can only come from the call for level 99.
    log.Clear();
    hub->GrantLevelUpRewards(99);  // reads the last entries
    EXPECT_EQ(Gold(), 4350);
    EXPECT_TRUE(log.HasSubstring("No level reward for player level 99"));
    hub->GrantLevelUpRewards(0);  // entry 0 gives nothing
    EXPECT_EQ(Gold(), 4350);
}

// One level-up has to reach both sides once: the wolf's own record and the event the hub passes
// on.
TEST_F(OversightModelTest, WolfLevelUpIsAppliedToTheRecordAndRelayedToBars) {
    BuildHub();
    std::vector<int> relayed;
    auto c =
        hub->WolfLevelChanged().Subscribe([&](CharacterEntity&, int level) { relayed.push_back(level); });
    std::vector<int> applied;
    auto d = hub->SelectedWolf->OnLevelUp.Subscribe(
        [&](CharacterEntity& w, bool, bool) { applied.push_back(w.Level()); });
    // The starting wolf stands at level 5 (500 experience); 260 more crosses into level 6.
    ASSERT_EQ(hub->GetCurrentHorseLevel(), 5);
    // 500 + 260 is 760, which lies between the bounds 750 and 1050 of level 6.
    hub->XpAndLevelBank->AddWolfXP(hub->SelectedWolf, 260);
    EXPECT_EQ(applied, (std::vector<int>{6}));
    EXPECT_EQ(relayed, (std::vector<int>{6}));
    EXPECT_EQ(hub->GetCurrentHorseLevel(), 6);
    EXPECT_FLOAT_EQ(hub->GetLevelLowerXpBound(*hub->SelectedWolf), 750);
    EXPECT_FLOAT_EQ(hub->GetLevelUpperXpBound(*hub->SelectedWolf), 1050);
}

// There is a main UI here but no window to buy currency in, so each of the three requests must
// still tell the player what is missing.
TEST_F(OversightModelTest, ShortageShowsTheToastAlsoWithoutACurrencyWindow) {
    Build([&] {
        engine::GameObject* root = Create("UI Root");
        root->SetTag("UI Root");
        test::BuildMainUI(root);
        hub = ::test::AddService<OversightModel, Kestrune::IOversightHub>(Create("Oversight"));
    });
    RunFrames(1);
    // The toast's term once it is up; the next toast waits until this one has gone.
    std::vector<std::string> infos;
    // Reads the toast that is up and then waits until it has gone. The assertion inside leaves
    // only this function, so a missing label shows up as a failure there and as a shorter list at
    // the end.
    auto toastTerm = [&] {
        engine::Transform* text =
            engine::Service<UIFramework>::Find()->info->transform.Find("InfoPanel/InfoLabel");
        ASSERT_NE(text, nullptr);
        auto* label = text->Owner().GetComponent<DynamicLocalizedUILabel>();
        const std::string& term = label->TermBinding()->Term();  // empty for a term the tables lack
        // Falling back to the shown text keeps a term that is missing from the tables visible in
        // the comparison.
        infos.push_back(term.empty() ? label->UiLabel()->Text() : term);
        RunFor(UIFramework::INFO_SHOW_SECONDS + 0.5);
    };
    hub->ShowGoldIAP();
    toastTerm();
    hub->ShowMeatIAP();
    toastTerm();
    hub->ShowGemIAP();
    toastTerm();
    EXPECT_EQ(infos, (std::vector<std::string>{"InfoLabel_NotEnoughGold", "InfoLabel_NotEnoughFood",
                                               "InfoLabel_NotEnoughGems"}));
}

// Setting the same body twice is announced twice; listeners cannot take the event as a sign that
// the body has changed.
TEST_F(OversightModelTest, SameTransformIsAnnouncedAgain) {
    BuildHub();
    engine::GameObject* body = Create("WolfBody");
    int announced = 0;
    auto c = hub->CurrentCharacterChanged.Subscribe([&](engine::Transform& t) {
        EXPECT_EQ(&t, &body->transform);
        ++announced;
    });
    hub->SetCurrentWolfTransform(body);
    hub->SetCurrentWolfTransform(body);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(hub->CurrentWolfTransform.Get(), body);
}

// The wolves outlive the scene; a listener of the scene keeps its own connection and goes with it.
class WolfXpListener : public engine::Component {
public:
    // Being a member, the connection ends when the component is destroyed, and the subscription
    // ends with it.
    engine::Connection xp;
};

TEST_F(OversightModelTest, AListenerThatLeftWithTheSceneIsNoLongerCalledByTheWolves) {
    BuildHub();
    int calls = 0;
    auto* listener = Create("Listener")->AddComponent<WolfXpListener>();
    // The function refers to a local of the test, so it could be called at any time; a count of 0
    // therefore shows that the subscription itself is gone.
    listener->xp = hub->SelectedWolf->OnCharacterChangeXP.Subscribe([&](bool) { ++calls; });
    engine.Destroy(&listener->Owner());
    RunFrames(1);
    // Raises the event on a wolf that is still alive, after its listener was destroyed.
    hub->SelectedWolf->ProcessCharacterXpChanged(false);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace Kestrune
