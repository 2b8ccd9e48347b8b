/*
 * Puts chest and bundle offers on panels built by hand and checks what the panels hold after
 * showing, hiding, paging, clearing, buying and viewing. The fakes make plainly named objects and
 * count their calls, so a test reads a panel as a list of child names and tells reuse from
 * remaking by the counts. They also keep the callbacks they are handed, and a test calls these to
 * end a chest show or close the viewer. The chest display and opener are reached as registered
 * services, while the wolf spawner is handed straight to the panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "services/offers/BundleOffer.h"
#include "services/offers/BundleOfferUI.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/ChestOfferUI.h"
#include "services/offers/IOfferChestDisplay.h"
#include "services/offers/IOfferChestOpener.h"
#include "support/UIFixture.h"
#include "wolves/bodies/WolfDisplaySpawner.h"
#include "wolves/currencies/Supply.h"

namespace {

using namespace Kestrune;

// Cards are named after their prize and keep the position tween a chest show's card has.
OfferPrize Prize(const std::string& name, int wolfID = 0) {
    // The name is captured by value because the card is made later, when the caller's string may
    // be gone. With the template "Card", the prize "Gold" becomes an object named "Card:Gold". A
    // wolfID of 0 means the prize is not a wolf.
    return {wolfID, [name](const std::string& cardTemplate, engine::GameObject& parent) {
                engine::GameObject* card = parent.OwnerEngine().CreateObject(cardTemplate + ":" + name, &parent);
                card->AddComponent<engine::ui::TweenPosition>();
                return card;
            }};
}

class FakeChestDisplay : public IOfferChestDisplay {
public:
    std::map<ChestType, OfferChestContents> contents;
    int contentReads = 0;
    int modelsMade = 0;
    std::vector<ChestType> viewed;
    std::function<void()> viewerClosed;

    // A type that no test filled gets an empty entry from operator[], so it reads as a chest
    // without prizes. The counter shows whether an offer asks again or keeps what it read.
    OfferChestContents Contents(ChestType type) override {
        ++contentReads;
        return contents[type];
    }
    engine::GameObject* SpawnChestModel(ChestType type, engine::GameObject& parent) override {
        ++modelsMade;
        return parent.OwnerEngine().CreateObject("Chest" + std::string(ChestTypeName(type)), &parent);
    }
    // Returns as if the viewer had opened and leaves it open; it closes only when the test calls
    // viewerClosed.
    bool ShowContentsOfChest(ChestType type, std::function<void()> closed) override {
        viewed.push_back(type);
        viewerClosed = std::move(closed);
        return true;
    }
};

class FakeWolfSpawner : public WolfDisplaySpawner {
public:
    std::vector<int> spawned;
    engine::GameObject* SpawnDisplayWolf(int kindId, Personality, int level, engine::GameObject& parent) override {
        spawned.push_back(kindId);
        // Display wolves are expected at level 30. The check sits in the fake so that it covers
        // each spawn in these tests.
        EXPECT_EQ(level, 30);
        return parent.OwnerEngine().CreateObject("Wolf" + std::to_string(kindId), &parent);
    }
};

class FakeChestOpener : public IOfferChestOpener {
public:
    std::vector<ChestType> opened;
    std::function<void()> finished;
    // The show does not end by itself: the offer is told only when the test calls finished, which
    // lets a test look at the state in between.
    bool OpenChest(ChestType type, std::function<void()> onFinished) override {
        opened.push_back(type);
        finished = std::move(onFinished);
        return true;
    }
};

// Children marked for destruction can still hang under their parent, so they are skipped and the
// list shows what will remain. A null parent gives the same empty list as one without children.
std::vector<std::string> Names(const engine::GameObject* parent) {
    std::vector<std::string> names;
    if (!parent) return names;
    for (engine::Transform* child : parent->transform.Children())
        if (!child->Owner().Destroying()) names.push_back(child->Owner().Name());
    return names;
}

// A bundle panel with its chest spot, wolf spot and two card grids, over fake chests and wolves.
class BundleOfferTest : public test::UIFixture {
protected:
    BundleOfferTest() {
        // Purchases are saved under the offer's name, and several tests use "Bundle1", so a
        // leftover flag would make a later test's offer already sold.
        platform::Prefs::ResetInMemory();
        engine::Service<IOfferChestDisplay>::Register(&display_);
        engine::Service<IOfferChestOpener>::Register(&opener_);
        // The three lists are the wolves, the resources and the abilities. RARE below has no
        // wolves, for the case where nothing stands on the wolf spot.
        display_.contents[ChestType::MIGHTY] = {{Prize("Wolf11", 11), Prize("Wolf12", 12), Prize("Wolf13", 13)},
                                                {Prize("Gold"), Prize("Meat")},
                                                {Prize("Bite")}};
        display_.contents[ChestType::RARE] = {{}, {Prize("Gold")}, {Prize("Howl")}};
    }
    ~BundleOfferTest() override {
        // The services hold the addresses of this fixture's members, so both are withdrawn before
        // those members are destroyed.
        engine::Service<IOfferChestOpener>::Unregister(&opener_);
        engine::Service<IOfferChestDisplay>::Unregister(&display_);
        platform::Prefs::ResetInMemory();
    }

    BundleOfferUI* MakePanel() {
        BundleOfferUI* ui = nullptr;
        Build([&] {
            engine::GameObject* p = AddWidget("BundlePanel");
            ui = p->AddComponent<BundleOfferUI>();
            ui->costLabel = AddLabel("Cost", "", p);
            ui->previousCostLabel = AddLabel("Previous", "", p);
            ui->buyOfferButton = AddButton("Buy", "Buy", p);
            ui->chestParent = Create("ChestSpot", p);
            ui->wolfParent = Create("WolfSpot", p);
            ui->resourceCardGrid = Create("Resources", p)->AddComponent<engine::ui::Grid>();
            ui->abilityCardGrid = Create("Abilities", p)->AddComponent<engine::ui::Grid>();
            ui->wolfSpawner = &wolves_;
            ui->rewardCardTemplate = "Card";
        });
        // Lets the panel start. The grid scale for narrow screens is already set after this frame,
        // before an offer is shown.
        RunFrames(1);
        return ui;
    }

    // Serves plain chest offers as well as bundles. The panel is taken as a ChestOfferUI, which a
    // BundleOfferUI also is, so either kind fits.
    template <typename T = BundleOffer>
    T* MakeOffer(std::string name, ChestOfferUI* ui, ChestType type, int cost = 150) {
        T* offer = nullptr;
        Build([&] {
            offer = Create(name, uiRoot)->AddComponent<T>();
            offer->offerUI = ui;
            // The name is moved only after Create has used it; the other way round, the object
            // would be created from a moved-from string.
            offer->UNIQUE_OFFER_NAME_TERM = std::move(name);
            offer->percentOff = 0.4f;
            offer->cost = cost;
            offer->supply = &gems_;
            offer->chestType = type;
        });
        RunFrames(1);
        return offer;
    }

    FakeChestDisplay display_;
    FakeWolfSpawner wolves_;
    FakeChestOpener opener_;
    Supply gems_{"Gems"};
};

TEST_F(BundleOfferTest, TheFirstWolfStandsAndTheOtherWolvesLeadTheResourceGrid) {
    BundleOfferUI* ui = MakePanel();
    BundleOffer* offer = MakeOffer("Bundle1", ui, ChestType::MIGHTY);
    offer->ShowOffer();

    // Of the wolves 11, 12 and 13 only the first becomes a model. The other two turn into cards
    // ahead of Gold and Meat, which makes 2 + 2 = 4 resource cards.
    EXPECT_EQ(wolves_.spawned, std::vector<int>{11});
    EXPECT_EQ(Names(ui->wolfParent.Get()), std::vector<std::string>{"Wolf11"});
    EXPECT_EQ(Names(&ui->resourceCardGrid->Owner()),
              (std::vector<std::string>{"Card:Wolf12", "Card:Wolf13", "Card:Gold", "Card:Meat"}));
    EXPECT_EQ(Names(&ui->abilityCardGrid->Owner()), std::vector<std::string>{"Card:Bite"});
    EXPECT_EQ(Names(ui->chestParent.Get()), std::vector<std::string>{"ChestMIGHTY"});
    // Gives the removal of the cards' tweens a frame to take effect before they are looked for.
    RunFrames(1);
    ASSERT_EQ(offer->resourceCards.size(), 4u);
    // The angle is compared without its sign because 180 and -180 degrees are the same half turn.
    for (const auto& card : offer->resourceCards) {
        // Turned to face the panel, and no longer slid in by the chest show.
        EXPECT_NEAR(std::abs(card->transform.LocalEulerAngles().y), 180.0f, 0.01f);
        EXPECT_EQ(card->GetComponent<engine::ui::TweenPosition>(), nullptr);
    }
}

TEST_F(BundleOfferTest, ShowHideShowKeepsTheWolfAndCardsAndRemakesTheChestAndClearingDestroysTheCards) {
    BundleOfferUI* ui = MakePanel();
    BundleOffer* offer = MakeOffer("Bundle1", ui, ChestType::MIGHTY);
    offer->ShowOffer();
    // Without an argument this takes the whole panel down; HideOffer(true), used when paging,
    // leaves it up for the next offer.
    offer->HideOffer();
    RunFrames(1);
    EXPECT_FALSE(ui->Showing());
    EXPECT_FALSE(offer->displayWolf->ActiveSelf());
    EXPECT_TRUE(Names(ui->chestParent.Get()).empty());
    EXPECT_TRUE(Names(&ui->resourceCardGrid->Owner()).empty());
    // Parked under the hidden holder, so the grids lay out nothing.
    ASSERT_TRUE(ui->cardHolder);
    EXPECT_EQ(ui->cardHolder->Name(), "BunddleOfferUI_CardHolder");
    EXPECT_FALSE(ui->cardHolder->ActiveSelf());
    // Four resource cards and one ability card: both grids hand their cards to the same holder.
    EXPECT_EQ(Names(ui->cardHolder.Get()).size(), 5u);

    offer->ShowOffer();
    // The counts tell reuse from remaking: after two shows there is still one wolf and one reading
    // of the contents, but a second chest model.
    EXPECT_EQ(wolves_.spawned.size(), 1u);
    EXPECT_EQ(display_.contentReads, 1);
    EXPECT_EQ(display_.modelsMade, 2);
    EXPECT_TRUE(offer->displayWolf->ActiveSelf());
    EXPECT_EQ(Names(&ui->resourceCardGrid->Owner()).size(), 4u);
    EXPECT_EQ(Names(&ui->abilityCardGrid->Owner()).size(), 1u);
    // A card that went to the holder and back must keep its local scale of 1.
    EXPECT_EQ(ui->resourceCardGrid->Owner().transform.Children()[0]->LocalScale().x, 1.0f);

    // Clearing goes further than hiding: the cards are destroyed and the offer's lists emptied, so
    // neither the grids nor the holder keep one. The wolf is only switched off, and displayWolf
    // still points to it.
    offer->ClearOffer();
    RunFrames(1);
    EXPECT_FALSE(ui->Showing());
    EXPECT_TRUE(offer->resourceCards.empty());
    EXPECT_TRUE(offer->abilityCards.empty());
    EXPECT_TRUE(Names(&ui->resourceCardGrid->Owner()).empty());
    EXPECT_TRUE(Names(ui->cardHolder.Get()).empty());
    EXPECT_TRUE(Names(ui->chestParent.Get()).empty());
    EXPECT_FALSE(offer->displayWolf->ActiveSelf());
}

TEST_F(BundleOfferTest, TheNextOfferOnTheSamePanelDoesNotShowThisOnesWolfAndCards) {
    BundleOfferUI* ui = MakePanel();
    BundleOffer* first = MakeOffer("Bundle1", ui, ChestType::MIGHTY);
    // Both offers share one panel, so the first one's cards, chest and wolf have to leave before
    // the second is shown. RARE fills each grid with a single card, which makes any leftover
    // visible.
    BundleOffer* second = MakeOffer("Bundle2", ui, ChestType::RARE);
    first->ShowOffer();
    first->HideOffer(true);  // the group pages on with the panel up
    second->ShowOffer();
    RunFrames(1);
    EXPECT_FALSE(first->displayWolf->ActiveSelf());
    EXPECT_EQ(Names(&ui->resourceCardGrid->Owner()), std::vector<std::string>{"Card:Gold"});
    EXPECT_EQ(Names(&ui->abilityCardGrid->Owner()), std::vector<std::string>{"Card:Howl"});
    EXPECT_EQ(Names(ui->chestParent.Get()), std::vector<std::string>{"ChestRARE"});
    // A chest with no wolf prize shows its cards and no wolf.
    EXPECT_EQ(second->displayWolf, nullptr);
    EXPECT_FALSE(second->hasSpawnedWolf);
    EXPECT_EQ(wolves_.spawned, std::vector<int>{11});
}

TEST_F(BundleOfferTest, ABundleBoughtForGemsOpensItsChestAndIsSavedAtOnceAndCompletesAfterTheShow) {
    // Against the default cost of 150 in MakeOffer, 200 gems leave 50.
    gems_.Initialize(200);
    BundleOfferUI* ui = MakePanel();
    BundleOffer* offer = MakeOffer("Bundle1", ui, ChestType::MIGHTY);
    int completed = 0;
    auto c = offer->OfferPurchased.Subscribe([&](const std::string&) { ++completed; });
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("BundlePanel/Buy"));
    EXPECT_EQ(gems_.Amount(), 50);
    EXPECT_EQ(opener_.opened, std::vector<ChestType>{ChestType::MIGHTY});
    // The key is the offer's name term followed by "HasBeenPurchased". It is already set while the
    // chest show is still running, so the purchase does not depend on the show reaching its end.
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("Bundle1HasBeenPurchased"));
    EXPECT_FALSE(ui->Showing());
    EXPECT_FALSE(offer->displayWolf->ActiveSelf());
    // Payment, saving and hiding are done by now; only the OfferPurchased event waits for the show
    // to finish.
    EXPECT_EQ(completed, 0);
    opener_.finished();
    EXPECT_EQ(completed, 1);
}

TEST_F(BundleOfferTest, ViewContentsHidesThePanelUntilTheViewerCloses) {
    ChestOfferUI* ui = nullptr;
    engine::ui::Button* view = nullptr;
    Build([&] {
        engine::GameObject* p = AddWidget("ChestPanel");
        ui = p->AddComponent<ChestOfferUI>();
        ui->buyOfferButton = AddButton("Buy", "Buy", p);
        ui->chestParent = Create("ChestSpot", p);
        view = AddButton("View", "View", p);
    });
    RunFrames(1);
    auto* offer = MakeOffer<ChestOffer>("Chest1", ui, ChestType::RARE);
    // Set before ShowOffer, because showing the offer is what binds the button's click. The button
    // belongs to the offer, not to the panel's component.
    offer->viewContentsButton = view;
    offer->ShowOffer();
    offer->ShowOffer();  // shown again: still one model and one binding
    EXPECT_EQ(Names(ui->chestParent.Get()), std::vector<std::string>{"ChestRARE"});
    EXPECT_EQ(view->onClick.Count(), 1u);

    ASSERT_TRUE(TapPath("ChestPanel/View"));
    EXPECT_FALSE(ui->Showing());
    EXPECT_EQ(display_.viewed, std::vector<ChestType>{ChestType::RARE});
    // Plays the player closing the viewer, which brings the offer's panel back.
    display_.viewerClosed();
    EXPECT_TRUE(ui->Showing());

    // Paged away: the button no longer opens this chest's viewer.
    offer->HideOffer(true);
    // A binding left behind would open this chest's contents from the next offer on the panel.
    EXPECT_EQ(view->onClick.Count(), 0u);
    RunFrames(1);
    EXPECT_TRUE(Names(ui->chestParent.Get()).empty());
}

TEST_F(BundleOfferTest, ANarrowScreenDrawsTheResourceGridSmaller) {
    // 4:3 is about 1.33 and draws the resource grid at 0.4; 16:9 is about 1.78 and keeps full
    // size. The ability grid stays at 1 in both.
    for (const auto& [aspect, scale] : {std::pair{4.0f / 3.0f, 0.4f}, std::pair{16.0f / 9.0f, 1.0f}}) {
        engine::GameObject* cameraObject = nullptr;
        Build([&] {
            // The camera gets its main-camera tag and its aspect a frame before the panel is
            // built, since the panel picks its scale as it starts.
            cameraObject = Create("MainCamera");
            cameraObject->SetTag(engine::Camera::kMainCameraTag);
            cameraObject->AddComponent<engine::Camera>()->SetAspect(aspect);
        });
        RunFrames(1);
        BundleOfferUI* ui = MakePanel();
        EXPECT_FLOAT_EQ(ui->resourceCardGrid->Owner().transform.LocalScale().x, scale) << aspect;
        EXPECT_FLOAT_EQ(ui->abilityCardGrid->Owner().transform.LocalScale().x, 1.0f) << aspect;
        // Both objects go before the next round, so that the second panel cannot measure the first
        // round's camera.
        engine.Destroy(&ui->Owner());
        engine.Destroy(cameraObject);
        RunFrames(1);
    }
}

}  // namespace
