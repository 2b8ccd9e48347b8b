/*
 * Runs the Habitat screen inside the main scene and works it the way a player does, by tapping
 * widgets by path and reading the screen as text. A test first adds wolves with AddWolf, then
 * calls BuildMainScene, which fills in `manager`, `controller`, `ui` and `camera`, and then
 * ShowHabitat to bring a habitat into view. Results are checked both on the screen and in the
 * models behind it, such as supplies, characters and habitat levels. Characters, preferences,
 * clock and language are shared by the whole process, so the fixture resets them before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/OversightModel.h"
#include "core/time/TimeDelay.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RenderText.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIInput.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatModel.h"
#include "habitats/HabitatUI.h"
#include "habitats/HabitatView.h"
#include "habitats/HabitatWolfButton.h"
#include "habitats/LevelUpRewardPanel.h"
#include "platform/PreferenceStores.h"
#include "scenes/HabitatScreen.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTemplates.h"
#include "scenes/StoreObjects.h"
#include "scenes/WolfPrefabs.h"
#include "services/store/CurrencyPackPopup.h"
#include "support/EngineFixture.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// Character ids that AddWolf takes as `kind`.
constexpr int TUNDRA = 4;
constexpr int TIMBER = 12;

// Gives the same moment until `now` is changed, so code that asks TimeProvider sees no time pass
// however many frames a test runs. The waits in the tests move animations along without moving
// this clock.
class HeldClock final : public TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    platform::DateTime now = *platform::DateTime::FromCivil(2025, 3, 14, 9, 0, 0);
};

// The main scene's hub, currencies and screens, with the Habitat screen of this subsystem in place of
// the empty one the UI framework registers.
class HabitatScreenTest : public ::test::EngineFixture {
protected:
    HabitatScreenTest() {
        // Preferences and cached characters are emptied before a test adds its own wolves, so
        // wolves of an earlier test cannot turn up in its habitats.
        platform::Prefs::ResetInMemory();
        CharacterManager::Instance().ClearCachedCharacterData();
        engine::Service<Kestrune::TimeProvider>::Register(clock);
        RegisterSceneTemplates();
        auto& localization = engine::i18n::Localization::Shared();
        EXPECT_TRUE(localization.LoadTables(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "i18n"));
        // The captions are read in English, whatever an earlier test chose.
        previousLanguage = std::string(localization.CurrentLanguageName());
        localization.SetLanguage("English");
    }
    ~HabitatScreenTest() override {
        // Localization outlives the fixture, so the language found at the start is put back; one
        // test switches to German.
        engine::i18n::Localization::Shared().SetLanguage(previousLanguage);
        TimeProvider::ResetToDefault();
        CharacterManager::Instance().ClearCachedCharacterData();
        platform::Prefs::ResetInMemory();
    }
    // The name comes from the level, so a wolf of level 4 is "Wolf4". Tests rely on that to tell
    // wolves apart, so two wolves of the same level would share a name. The returned pointer is
    // the character itself and can be compared with what the screen selects.
    std::shared_ptr<CharacterEntity> AddWolf(int habitat, int kind, int level, int evolution = 0) {
        return CharacterManager::Instance().AddNewCharacter(
            habitat, CharacterDataContainer::GetCharacterData(kind), evolution,
            "Wolf" + std::to_string(level), Personality::Beta, level);
    }
    // Builds the models and wolf services first, then the main screens, then the store, which
    // needs the currency parents those screens return. The main scene services are registered
    // last, on both paths, when the final Habitat view is in place. Wolves are added before this
    // call in the tests here.
    void BuildMainScene() {
        Build([&] {
            engine::GameObject* models = Create("PlayerModels");
            Create("Oversight", models)->AddComponent<OversightModel>();
            Create("Supplies", models)->AddComponent<SupplyContainer>();
            BuildWolfServices();
            engine::GameObject* root = Create("UI Root");
            root->SetTag("UI Root");
            const MainSceneUI mainUi = BuildMainSceneScreens(root);
            manager = mainUi.manager;
            // The store's popups, for the gem offer of a skip short of gems.
            StoreScreens store;
            store.uiRoot = root;
            store.currencyBar = {mainUi.goldParent, mainUi.gemsParent, mainUi.foodParent};
            BuildStoreServices(store, nullptr);
            // Until the scene builds this screen itself, it replaces the empty stock one.
            if (dynamic_cast<HabitatView*>(manager->views.Find(ViewNames::Habitat))) {
                RegisterMainSceneServices(engine);
                return;
            }
            engine::GameObject* screens = engine.Find("UI Root/Screens");
            engine::GameObject* stock = engine.Find("UI Root/Screens/Habitat");
            // The old screen gives up its name because the tests reach the new one through the
            // path "UI Root/Screens/Habitat", which two objects must not share.
            stock->SetName("Habitat (stock)");
            stock->SetActive(false);
            engine::Destroy(stock);
            UIView* view = BuildHabitatScreen(screens);
            // Keys and values are parallel lists, so the new view takes the old one's index.
            // Without this the manager would still hand out the destroyed screen.
            for (std::size_t i = 0; i < manager->views.keys.size(); ++i) {
                if (manager->views.keys[i] == ViewNames::Habitat) manager->views.values[i] = view;
            }
            RegisterMainSceneServices(engine);
        });
        RunFrames(1);
        controller = engine::Service<HabitatController>::Find();
        ui = engine.FindObjectOfType<HabitatUI>(true);
        camera = engine.FindObjectOfType<HabitatCamera>(true);
    }
    // The view is changed before the camera moves, and the two seconds let both settle, since the
    // panels follow the habitat nearest to the camera. A number just past the last owned habitat
    // is allowed and shows the slot that is for sale.
    void ShowHabitat(int h) {
        manager->ChangeView(ViewNames::Habitat);
        camera->MoveToHabitat(h);
        RunFor(2);
    }
    // Paths are relative to the Habitat screen. Dialogs and popups hang directly under "UI Root"
    // and need TapShown with the full path.
    bool Tap(const std::string& path) { return TapShown("UI Root/Screens/Habitat/" + path); }
    // Waits for the widget to be up and taking taps before the tap, as a player would, so a screen
    // that walks in a little later in one order of the tests is not tapped too early.
    bool TapShown(const std::string& path) {
        // The outcome of the wait is not used: after five seconds the tap is tried anyway, and its
        // return value tells the test whether it worked. A target without a Button component only
        // has to be active.
        RunUntil(
            [&] {
                const engine::GameObject* target = engine::ui::UIInput::Find(path);
                const auto* button = target ? target->GetComponent<engine::ui::Button>() : nullptr;
                return target && target->ActiveInHierarchy() && (!button || button->IsActiveAndEnabled());
            },
            5);
        return engine::ui::UIInput::TapPath(path);
    }
    std::string Screen() const { return engine::ui::RenderText(); }

    std::string previousLanguage;
    std::shared_ptr<HeldClock> clock = std::make_shared<HeldClock>();
    // These four stay null until BuildMainScene has run.
    MainSceneUIManager* manager = nullptr;
    HabitatController* controller = nullptr;
    HabitatUI* ui = nullptr;
    HabitatCamera* camera = nullptr;
};

TEST_F(HabitatScreenTest, FeedOrEvolveFollowsTheCapAndTheEvolution) {
    struct Case {
        int level;
        int evolution;
        bool feed;
        bool evolve;
    };
    AddWolf(0, TUNDRA, 30, 3);  // at the last cap
    AddWolf(1, TUNDRA, 15, 1);  // at its cap, can evolve
    AddWolf(2, TUNDRA, 4, 0);   // below its cap
    BuildMainScene();
    // The index is also the habitat number, so the rows must keep the order of the AddWolf calls
    // above. Feeding is offered below the level cap, evolving at a cap that has a next stage, and
    // neither at the last one.
    const Case cases[] = {{30, 3, false, false}, {15, 1, false, true}, {4, 0, true, false}};
    for (int h = 0; h < 3; ++h) {
        ShowHabitat(h);
        EXPECT_EQ(ui->feedButtonParent->Showing(), cases[h].feed) << h;
        EXPECT_EQ(ui->evolveButtonParent->Showing(), cases[h].evolve) << h;
    }
    // The loop ended on habitat 2, so this is the price for the wolf of level 4.
    EXPECT_NE(Screen().find("[Feed 50]"), std::string::npos) << Screen();
}

TEST_F(HabitatScreenTest, PlayingAsACubWithoutVipOffersThePopupAndAnAdultIsPlayed) {
    // Level 5 is the last level of a cub and level 6 the first of an adult, so these two wolves
    // sit on either side of the border.
    AddWolf(0, TUNDRA, 5);
    auto adult = AddWolf(1, TUNDRA, 6);
    BuildMainScene();

    ShowHabitat(0);
    ASSERT_TRUE(Tap("HabitatUI/Wolf/PlayAs"));
    RunFor(1);
    EXPECT_NE(engine.Find("UI Root/PlayAsWolfCubPopup"), nullptr);
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Habitat);
    // Refusing the offer still leaves the Habitat screen for Main, but the wolf being played does
    // not change.
    ASSERT_TRUE(TapShown("UI Root/PlayAsWolfCubPopup/No"));
    RunFor(0.5);
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);
    EXPECT_NE(OversightModel::Instance()->SelectedWolf.get(), nullptr);
    EXPECT_EQ(OversightModel::Instance()->SelectedWolf->habitatID(), 0);  // unchanged

    ShowHabitat(1);
    ASSERT_TRUE(Tap("HabitatUI/Wolf/PlayAs"));
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);
    EXPECT_EQ(OversightModel::Instance()->SelectedWolf, adult);
}

TEST_F(HabitatScreenTest, SellingTheSecondOfThreeSellsThatWolfForTheShownPrice) {
    // The three wolves for sale differ in level, and so in name, which lets the checks tell which
    // one was sold. Habitat 0 has a wolf of its own that takes no part in the sale.
    AddWolf(0, TUNDRA, 3);
    auto first = AddWolf(1, TIMBER, 3);
    auto second = AddWolf(1, TIMBER, 4);
    auto third = AddWolf(1, TIMBER, 5);
    BuildMainScene();
    ShowHabitat(1);
    ASSERT_EQ(ui->WolfButtons().size(), 3u);
    // Buttons are numbered from 0, so Wolf1 is the second wolf.
    ASSERT_TRUE(Tap("HabitatUI/WolfRow/Wolves/Wolf1"));
    RunFor(1);
    EXPECT_TRUE(ui->WolfButtons()[1]->Selected());
    EXPECT_FALSE(ui->WolfButtons()[0]->Selected());
    EXPECT_EQ(camera->NearestHabitat()->SelectedWolf, second);
    // The price shown before the sale must be the amount that is added to the gold after it.
    EXPECT_EQ(ui->sellPriceLabel->Text(), "2400");

    const int goldBefore = engine::Service<SupplyContainer>::Find()->Gold->Amount();
    ASSERT_TRUE(Tap("HabitatUI/Wolf/Sell"));
    RunFor(1);
    ASSERT_NE(ui->SellDialog(), nullptr);
    EXPECT_NE(Screen().find("Sell Wolf4?"), std::string::npos) << Screen();
    ASSERT_TRUE(TapShown("UI Root/Dialog/Button1"));
    RunFor(1);
    EXPECT_EQ(engine::Service<SupplyContainer>::Find()->Gold->Amount(), goldBefore + 2400);
    const auto& left = CharacterManager::Instance().GetCharactersInHabitat(1);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], first);
    EXPECT_EQ(left[1], third);
    // The third wolf moves up from index 2 to 1, so the indices in a habitat stay without gaps
    // after a sale.
    EXPECT_EQ(third->ID()->index, 1);
}

TEST_F(HabitatScreenTest, DecliningTheSaleKeepsTheWolf) {
    AddWolf(0, TUNDRA, 3);
    AddWolf(0, TUNDRA, 4);
    BuildMainScene();
    ShowHabitat(0);
    ASSERT_TRUE(Tap("HabitatUI/Wolf/Sell"));
    RunFor(1);
    // Button2 declines and Button1 confirms. After declining, the wolf's panel has to be back in
    // view, not just the wolf kept.
    ASSERT_TRUE(TapShown("UI Root/Dialog/Button2"));
    RunFor(1);
    EXPECT_EQ(ui->SellDialog(), nullptr);
    EXPECT_EQ(CharacterManager::Instance().GetCharactersInHabitat(0).size(), 2u);
    EXPECT_TRUE(ui->WolfUIGroupMovedIn());
}

TEST_F(HabitatScreenTest, AnArrivalShowsItsButtonSelectedAndTheTimerBar) {
    AddWolf(0, TUNDRA, 3);
    AddWolf(0, TUNDRA, 4);
    BuildMainScene();
    manager->ChangeView(ViewNames::Habitat);
    RunFor(1);
    ASSERT_EQ(controller->AddWolfToHabitat(TUNDRA, 0, std::nullopt, true, false), 0);
    RunFor(1);
    ASSERT_EQ(ui->WolfButtons().size(), 3u);
    EXPECT_TRUE(ui->WolfButtons()[2]->Selected());
    // The arriving wolf has a button before there is a character for it. Code that goes through
    // the buttons must expect a null `Wolf` here; the timer bar takes the place of the wolf's
    // panel meanwhile.
    EXPECT_EQ(ui->WolfButtons()[2]->Wolf, nullptr);
    EXPECT_NE(ui->CurrentTimeDelay(), nullptr);
    EXPECT_FALSE(ui->WolfUIGroupMovedIn());
}

TEST_F(HabitatScreenTest, TheSlotAfterTheLastHabitatOffersItForItsPriceAndBuysIt) {
    AddWolf(0, TUNDRA, 3);
    BuildMainScene();
    // Three habitats are owned at the start, numbered 0 to 2, so 3 is the first free slot and has
    // no habitat object until it is bought.
    ShowHabitat(3);
    EXPECT_EQ(camera->NearestHabitat(), nullptr);
    EXPECT_TRUE(ui->BuyHabitatMovedIn());
    EXPECT_NE(Screen().find("5000"), std::string::npos) << Screen();
    const int gold = engine::Service<SupplyContainer>::Find()->Gold->Amount();
    ASSERT_TRUE(Tap("HabitatUI/Buy/BuyButton"));
    RunFor(2);
    // The amount taken is the 5000 shown on the screen, and the camera then finds a habitat where
    // there was none.
    EXPECT_EQ(engine::Service<SupplyContainer>::Find()->Gold->Amount(), gold - 5000);
    EXPECT_EQ(controller->GetNumOwnedHabitats(), 4);
    EXPECT_NE(camera->NearestHabitat(), nullptr);
}

TEST_F(HabitatScreenTest, RenamingThroughTheNameField) {
    auto wolf = AddWolf(0, TUNDRA, 3);
    BuildMainScene();
    ShowHabitat(0);
    ASSERT_TRUE(engine::ui::UIInput::Type("UI Root/Screens/Habitat/HabitatUI/Wolf/Name", "Shadow"));
    ASSERT_TRUE(Tap("HabitatUI/Wolf/Rename"));
    // Read from the character, not from the field, so it shows that the rename went past the
    // screen.
    EXPECT_EQ(wolf->name(), "Shadow");
}

TEST_F(HabitatScreenTest, GermanShowsTheAttributeNamesAndARefusedNameIsToldAndPutBack) {
    // Set before the scene is built, so the labels are made with German already chosen.
    ASSERT_TRUE(engine::i18n::Localization::Shared().SetLanguage("German"));
    auto wolf = AddWolf(0, TUNDRA, 3);
    BuildMainScene();
    ShowHabitat(0);
    std::string screen = Screen();
    // The English names must be missing as well, since a caption left untranslated would otherwise
    // pass unnoticed beside the German ones.
    for (const char* english : {"Health", "Attack", "Speed"})
        EXPECT_EQ(screen.find(english), std::string::npos) << english << " in\n" << screen;
    for (const char* german : {"Gesundheit", "Angriff", "Tempo"})
        EXPECT_NE(screen.find(german), std::string::npos) << german << " in\n" << screen;

    // Three different reasons to refuse: a name of 300 characters, an offensive word, and bytes
    // that cannot occur in UTF-8.
    const std::string refused[] = {std::string(300, 'a'), "You MOTHERFUCKER", "Bad\xff\xfe"};
    for (const std::string& name : refused) {
        ASSERT_TRUE(engine::ui::UIInput::Type("UI Root/Screens/Habitat/HabitatUI/Wolf/Name", name));
        ASSERT_TRUE(Tap("HabitatUI/Wolf/Rename"));
        RunFor(0.6);
        EXPECT_EQ(wolf->name(), "Wolf3");
        // The field has to return to the old name too, or the screen would show a name that the
        // wolf does not have.
        EXPECT_EQ(ui->wolfNameInput->Value(), "Wolf3");
        screen = Screen();
        // Either message will do, because the reasons for refusing are worded differently.
        const bool told = screen.find("Diesen Namen kannst du nicht verwenden") != std::string::npos ||
                          screen.find("Dieser Name ist nicht erlaubt") != std::string::npos;
        EXPECT_TRUE(told) << screen;
        RunFor(5);  // the toast goes before the next try
    }
    // A good name after the three refusals shows that they left the field usable.
    ASSERT_TRUE(engine::ui::UIInput::Type("UI Root/Screens/Habitat/HabitatUI/Wolf/Name", "Frost"));
    ASSERT_TRUE(Tap("HabitatUI/Wolf/Rename"));
    EXPECT_EQ(wolf->name(), "Frost");
    EXPECT_EQ(ui->wolfNameInput->Value(), "Frost");
}

TEST_F(HabitatScreenTest, AnUpgradeIsOfferedAndItsTimerSkippedWithGems) {
    AddWolf(0, TUNDRA, 3);
    BuildMainScene();
    Supply& gems = *engine::Service<SupplyContainer>::Find()->Gems;
    // A known amount that is meant to cover the skip; the test can then check the exact remainder.
    gems.SetAmount(20);
    ShowHabitat(0);
    ASSERT_NE(Screen().find("[Upgrade]"), std::string::npos) << Screen();
    ASSERT_TRUE(Tap("HabitatUI/Upgrade/UpgradeButton"));
    RunFor(1);
    TimeDelay* upgrade = controller->UpgradeTimeDelay(0);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(ui->CurrentTimeDelay(), upgrade);
    EXPECT_EQ(Screen().find("[Upgrade]"), std::string::npos) << Screen();
    // Read before the skip, because afterwards the habitat has no upgrade delay left to ask.
    const int cost = upgrade->SkipCost();
    ASSERT_GT(cost, 0);

    ASSERT_TRUE(Tap("TimeDelay/Skip")) << Screen();
    RunFor(1);
    EXPECT_EQ(gems.Amount(), 20 - cost);
    // New habitats start at level 1, as the next test confirms, so the skip completes one upgrade.
    // No dialog may appear when the gems suffice.
    EXPECT_EQ(controller->Model()->GetHabitatLevel(0), 2);
    EXPECT_EQ(controller->UpgradeTimeDelay(0), nullptr);
    EXPECT_EQ(engine.Find("UI Root/Dialog"), nullptr);
}

TEST_F(HabitatScreenTest, SkippingShortOfGemsOpensTheGemOfferAndTheUpgradeRunsOn) {
    AddWolf(0, TUNDRA, 3);
    BuildMainScene();
    Supply& gems = *engine::Service<SupplyContainer>::Find()->Gems;
    ShowHabitat(0);
    ASSERT_TRUE(Tap("HabitatUI/Upgrade/UpgradeButton"));
    RunFor(1);
    TimeDelay* upgrade = controller->UpgradeTimeDelay(0);
    ASSERT_NE(upgrade, nullptr);
    // Set after the upgrade has begun, when its cost is known. Being exactly three short is what
    // makes the offer say "You need 3 more gems."
    gems.SetAmount(upgrade->SkipCost() - 3);

    ASSERT_TRUE(Tap("TimeDelay/Skip"));
    RunFor(1);
    // Nothing may be taken when the skip fails. The cost can be asked again because the upgrade is
    // still running.
    EXPECT_EQ(gems.Amount(), upgrade->SkipCost() - 3);
    auto* offer = engine.FindObjectOfType<CurrencyPackPopup>(true);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->Showing());
    EXPECT_NE(Screen().find("You need 3 more gems."), std::string::npos) << Screen();
    EXPECT_EQ(controller->Model()->GetHabitatLevel(0), 1);
    // Compares the pointer, so it must be the same delay running on and not a new one; the check
    // is repeated after the offer is closed.
    EXPECT_EQ(controller->UpgradeTimeDelay(0), upgrade);
    ASSERT_TRUE(TapShown("UI Root/GemPackPopup/Close"));
    // Leaves time for the popup to go away before asking whether it still shows.
    RunFor(3);
    EXPECT_FALSE(offer->Showing());
    EXPECT_EQ(controller->UpgradeTimeDelay(0), upgrade);
}

TEST_F(HabitatScreenTest, TheWolfInfoListsTheComingRewardsWithBodyPreviews) {
    AddWolf(0, TUNDRA, 4);
    BuildMainScene();
    ShowHabitat(0);
    const auto panels = engine.FindObjectsOfType<LevelUpRewardPanel>();
    std::vector<std::string> headings;
    std::vector<int> previewLevels;
    for (LevelUpRewardPanel* panel : panels) {
        headings.push_back(panel->headingLabel->UiLabel()->Text());
        // A panel without a body to preview gives null and adds just its heading, so
        // `previewLevels` can be shorter than `headings`.
        if (engine::GameObject* body = panel->PreviewBody()) {
            ASSERT_TRUE(body->GetComponent<WolfBody>()->CharData());
            previewLevels.push_back(body->GetComponent<WolfBody>()->CharData()->level);
        }
    }
    // Rewards are listed from the level after the wolf's own, so a wolf of level 4 starts with
    // "Level 5".
    EXPECT_EQ(headings.size(), 10u);
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings.front(), "Level 5");
    // Level 6 is the adult form for every kind.
    EXPECT_NE(std::find(previewLevels.begin(), previewLevels.end(), 6), previewLevels.end());
    // On the screen the headings must also follow one another in level order, which the list of
    // panels alone would not show.
    EXPECT_NE(Screen().find("Level 5\nLevel 6\n"), std::string::npos) << Screen();
}

}  // namespace
}  // namespace Kestrune
