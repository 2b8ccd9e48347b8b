/*
 * Builds the main scene's offers from the authored groups and bridges them to the event, chest and
 * gem-shop code. BuildOfferServices first creates the adapters, the button list and one shared
 * popup, then makes a group per entry whose offers point into that popup's panels, and last the
 * listener that opens draws. RegisterOfferTemplates supplies the button that groups name as their
 * template, and RegisterOfferServices publishes the finished adapters and popup, so it has to run
 * after the build. Store-priced offers get their product later, in OnBegin, not during the build.
 */
#include "scenes/OfferObjects.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/chests/ChestController.h"
#include "progression/events/TimedEventModel.h"
#include "progression/events/TimedEventUI.h"
#include "scenes/OfferChestDisplay.h"
#include "scenes/SceneServices.h"
#include "scenes/UiBuilders.h"
#include "services/offers/BundleOffer.h"
#include "services/offers/BundleOfferUI.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/ChestOfferUI.h"
#include "services/offers/IAPOffer.h"
#include "services/offers/IGemPackOffer.h"
#include "services/offers/IOfferChestOpener.h"
#include "services/offers/IOfferEventScreen.h"
#include "services/offers/OfferAssets.h"
#include "services/offers/OfferButtonUI.h"
#include "services/offers/OfferButtonUIParent.h"
#include "services/offers/OfferController.h"
#include "services/offers/OfferEventListener.h"
#include "services/offers/OfferGroup.h"
#include "services/offers/OfferGroupPopup.h"
#include "services/offers/OfferGroupTestController.h"
#include "services/offers/OfferUI.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/UIView.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/LoyaltyPointLabel.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Shared by the template's registration and the groups that name it, so the two can't drift apart.
constexpr const char* BUTTON_TEMPLATE = "OfferGroupButton";

// Lives for the whole process, not per scene: once set, it applies to each later build until it is
// set back.
bool drawsHeld = false;

// The limited-time event as the offer draw sees it.
class OfferEventScreenAdapter : public engine::Component, public IOfferEventScreen {
public:
    // Like the other adapters here, takes itself out of the service when its object goes, so the
    // service doesn't keep a pointer to a destroyed component.
    void OnDestroy() override { engine::Service<IOfferEventScreen>::Unregister(this); }

    // Without an event model the answer is false: a missing event does not count as one that is
    // over.
    bool EventOver() const override {
        const TimedEventModel* model = engine::Service<TimedEventModel>::Find();
        return model &&
               (model->State == TimedEventState::COMPLETED || model->State == TimedEventState::FAILED);
    }
    void ShowEventScreen() override {
        if (auto* screen = Owner().OwnerEngine().FindObjectOfType<TimedEventUI>(true))
            screen->Show();
        else
            engine::Log::Warning("No limited-time event screen in this scene; the offer draw shows nothing");
    }
};

// A bought chest offer's chest, opened through the chest controller; done when its own show is over.
class OfferChestOpenerAdapter : public engine::Component, public IOfferChestOpener {
public:
    void OnDestroy() override { engine::Service<IOfferChestOpener>::Unregister(this); }

    // False means that no chest was opened and finished will not be called. True means that
    // finished runs once, after this chest's own show.
    bool OpenChest(ChestType type, std::function<void()> finished) override {
        ChestController* chests = engine::Service<ChestController>::Find();
        if (!chests) return false;
        // Shows already queued end first; ours is the one after them.
        int showsBefore = chests->OpeningInProgress() ? 1 + static_cast<int>(chests->ChestsWaiting()) : 0;
        // The handler must cut the very connection it is called through, which exists only once
        // Subscribe returns. Both therefore share it by pointer.
        auto connection = std::make_shared<engine::Connection>();
        // Counts the finishes still to be ignored. With one show running and two waiting it starts
        // at 3: the first three finishes bring it to 2, 1 and 0, and the fourth, which is ours,
        // finds 0 and goes through. With nothing running it starts at 0 and the first finish is
        // ours.
        auto left = std::make_shared<int>(showsBefore);
        *connection = chests->ChestOpeningFinished.Subscribe([connection, left, finished] {
            if ((*left)-- > 0) return;
            connection->Disconnect();
            if (finished) finished();
        });
        // The subscription is made before this call, so even a show that ended within it would be
        // counted. If the chest is refused, the handler has to go, or it would answer to some
        // later chest's finish.
        if (!chests->OpenChest(type)) {
            connection->Disconnect();
            return false;
        }
        return true;
    }
};

// The buy-gems popup for a gem price not paid; `closed` runs when it closes, bought or not.
class OfferGemPackAdapter : public engine::Component, public IGemPackOffer {
public:
    void OnDestroy() override { engine::Service<IGemPackOffer>::Unregister(this); }

    void ShowPackToBuy(int gemCost, std::function<void()> closed) override {
        CurrencyPackPopup* popup = engine::Service<CurrencyPackPopup>::Find();
        if (!popup) {
            engine::Log::Warning("No buy-gems popup in this scene; the offer shows again at once");
            // The offer waits for this callback to go on, so it must run even though nothing was
            // shown.
            if (closed) closed();
            return;
        }
        // One request waits at a time: a new one replaces the handler of the one before, whose
        // callback then no longer runs.
        closed_.Disconnect();
        closed_ = popup->PackPopupClosed.Subscribe([this, closed] {
            closed_.Disconnect();
            if (closed) closed();
        });
        popup->ShowPackToBuy(gemCost);
    }

private:
    engine::Connection closed_;
};

// Gives a store-priced offer its product once the store's products have registered themselves, which
// they do when the scene's build is over.
class OfferProductLink : public engine::Component {
public:
    engine::Ref<Offer> offer;
    std::string productID;

    // An offer that is gone, or that already has a product, is left as it is.
    void OnBegin() override {
        Offer* priced = offer.Get();
        if (!priced || priced->iapProduct) return;
        // The store holds the second test group's products under their "_b" ids.
        const std::string id = productID + (PurchaseABTestValueSetter::IsBSample() ? "_b" : "");
        // The outcome is judged by iapProduct afterwards. In the second test group a productID of
        // "pack" is looked up as "pack_b" only; there is no second try with the plain id.
        priced->SetStoreProduct(IAPProductDatabase::Find(id));
        if (!priced->iapProduct)
            engine::Log::Error("Offer " + priced->UNIQUE_OFFER_NAME_TERM + ": the store has no product " +
                               id + "; it is not sold");
    }
};

// The template's builder: makes the button under whatever parent the instantiation names. The
// texts and the click are left to OfferButtonUI.
GameObject* BuildOfferButton(GameObject* parent) {
    GameObject* node = Node(parent, BUTTON_TEMPLATE);
    auto* ui = node->AddComponent<OfferButtonUI>();
    ui->button = ButtonOn(node, Term("Offer_Button"));
    ui->timeLabel = PlainLabel(node, "Time");
    return node;
}

// What BuildOffer needs from the popup, passed along during the build. The pointers own nothing;
// the scene's objects do. The two contents buttons are listed here because the offers hold them,
// not the panels.
struct OfferScreens {
    OfferGroupPopup* popup = nullptr;
    ChestOfferUI* chestPanel = nullptr;
    BundleOfferUI* bundlePanel = nullptr;
    OfferUI* packPanel = nullptr;
    engine::ui::Button* chestContents = nullptr;
    engine::ui::Button* bundleContents = nullptr;
};

// The labels and buy button every offer panel has; store prices show their loyalty points.
void BuildOfferPanel(GameObject* offer, OfferUI* panel) {
    // Each text sits one level below its Faded holder, so the holder can be shown or hidden
    // together with what it holds.
    panel->offerNameLabel = PlainLabel(Faded(offer, "Name"), "Text");
    panel->offerDescriptionLabel = PlainLabel(Faded(offer, "Description"), "Text");
    panel->costLabel = PlainLabel(Faded(offer, "Cost"), "Price");
    panel->previousCostLabel = PlainLabel(Faded(offer, "PreviousCost"), "Price");
    panel->percentOffLabel = PlainLabel(Faded(offer, "PercentOff"), "Text");
    GameObject* loyalty = Faded(offer, "Loyalty");
    panel->loyaltyLabelParent = loyalty;
    // The loyalty label joins the term label on the same object, while the panel also keeps the
    // holder above it as loyaltyLabelParent.
    panel->loyaltyLabel = TermLabel(loyalty, "Points", {})->Owner().AddComponent<LoyaltyPointLabel>();
    panel->buyOfferButton = FadedButton(offer, "Buy", Term("Buy"));
}

// A chest panel: the chest's model and the button that opens its contents viewer.
engine::ui::Button* BuildChestPanel(GameObject* offer, ChestOfferUI* panel) {
    BuildOfferPanel(offer, panel);
    panel->chestParent = Node(offer, "Chest");
    // Returned and not stored in the panel, since it is the offers that take it as their
    // viewContentsButton.
    return FadedButton(offer, "ViewContents", Term("Contents"));
}

// Builds the one popup that all groups share. What differs between groups, such as sprites, texts
// and colours, is only given a place here.
OfferScreens BuildOfferGroupPopup(GameObject* uiRoot) {
    OfferScreens screens;
    GameObject* root = Node(uiRoot, "OfferGroupPopup");
    auto* popup = root->AddComponent<OfferGroupPopup>();
    screens.popup = popup;
    popup->bgSprite = Faded(root, "Background")->AddComponent<engine::ui::Sprite>();
    GameObject* heading = Faded(root, "Heading");
    popup->headingSprite = heading->AddComponent<engine::ui::Sprite>();
    popup->headingLabel = TermLabel(heading, "Text", {});
    popup->descriptionLabel = TermLabel(Faded(root, "Description"), "Text", {});
    popup->timeRemainingLabel = TermLabel(Faded(root, "Time"), "Text", {});
    popup->topFade = Faded(root, "TopFade")->AddComponent<engine::ui::Sprite>();
    popup->bottomFade = Faded(root, "BottomFade")->AddComponent<engine::ui::Sprite>();
    // Empty holders for background and foreground details; nothing is put into them during this
    // build.
    popup->OfferGroupBGDetailPanel = Node(root, "BGDetails");
    popup->OfferGroupFGDetailPanel = Node(root, "FGDetails");
    // The popup's walk shows the arrows' holder only, so it never shows an arrow the group hid.
    GameObject* arrows = Faded(root, "Arrows");
    popup->leftButton = ButtonOn(Node(arrows, "Left"), Term("Offer_Previous"));
    popup->rightButton = ButtonOn(Node(arrows, "Right"), Term("Offer_Next"));
    popup->closeButton = FadedButton(root, "Close", Term("Close"));
    MarkBackButton(popup->closeButton.Get(), true);

    // One panel per kind, shared by the offers of that kind.
    GameObject* chest = Node(root, "ChestOffer");
    screens.chestPanel = chest->AddComponent<ChestOfferUI>();
    screens.chestContents = BuildChestPanel(chest, screens.chestPanel);

    GameObject* bundle = Node(root, "BundleOffer");
    screens.bundlePanel = bundle->AddComponent<BundleOfferUI>();
    // A bundle panel is a chest panel with more on it, so the same builder lays out the common
    // part, and the wolf and card grids are added after it.
    screens.bundleContents = BuildChestPanel(bundle, screens.bundlePanel);
    screens.bundlePanel->wolfParent = Node(bundle, "Wolf");
    screens.bundlePanel->resourceCardGrid = Faded(bundle, "ResourceCards")->AddComponent<engine::ui::Grid>();
    screens.bundlePanel->abilityCardGrid = Faded(bundle, "AbilityCards")->AddComponent<engine::ui::Grid>();
    // A template name and not an object: the reward cards are instantiated from it under the
    // grids.
    screens.bundlePanel->rewardCardTemplate = "ChestRewardCard";

    GameObject* pack = Node(root, "PackOffer");
    screens.packPanel = pack->AddComponent<OfferUI>();
    BuildOfferPanel(pack, screens.packPanel);

    // Read from the chest panel's buy button, so this must come after BuildChestPanel has filled
    // buyOfferButton.
    popup->buyButtonSprite = screens.chestPanel->buyOfferButton->Owner().GetComponent<engine::ui::Sprite>();
    return screens;
}

// The offer of one authored entry, on its kind's panel.
Offer* BuildOffer(const OfferData& data, GameObject* parent, const OfferScreens& screens) {
    GameObject* object = engine::CreateObject(data.name, parent);
    Offer* offer = nullptr;
    // The lines after the switch use offer without a check, so a new OfferKind needs a case here
    // that sets it. Offers of one kind share one panel and, for chests and bundles, one contents
    // button.
    switch (data.kind) {
        case OfferKind::Bundle: {
            auto* bundle = object->AddComponent<BundleOffer>();
            bundle->chestType = data.chest;
            bundle->offerUI = screens.bundlePanel;
            bundle->viewContentsButton = screens.bundleContents;
            offer = bundle;
            break;
        }
        case OfferKind::Pack:
            offer = object->AddComponent<IAPOffer>();
            offer->offerUI = screens.packPanel;
            break;
        case OfferKind::Chest: {
            auto* chest = object->AddComponent<ChestOffer>();
            chest->chestType = data.chest;
            chest->offerUI = screens.chestPanel;
            chest->viewContentsButton = screens.chestContents;
            offer = chest;
            break;
        }
    }
    // The authored name serves twice, as the scene object's name and as the offer's term, and it
    // is also what the missing-product error prints.
    offer->UNIQUE_OFFER_NAME_TERM = data.name;
    offer->percentOff = data.percentOff;
    offer->loyaltyPoints = data.loyaltyPoints;
    // A product id decides the kind of price. With one, the gem price in the data is ignored and
    // the link fetches the product later; without one, an entry with 300 gems costs 300 from the
    // gem supply.
    if (!data.product.empty()) {
        auto* link = object->AddComponent<OfferProductLink>();
        link->offer = offer;
        link->productID = data.product;
    } else {
        offer->cost = data.gems;
        offer->supply = &SupplyContainer::GemSupply();
    }
    return offer;
}

// The groups' colours: editor data, one palette per kind.
OfferGroupDisplayAsset Display(bool special) {
    // Only the background and the heading banner depend on the kind; the other colours are the
    // same for special and plain groups.
    OfferGroupDisplayAsset display;
    display.BGColor = special ? engine::Color{0.25f, 0.1f, 0.35f, 1} : engine::Color{0.1f, 0.2f, 0.35f, 1};
    display.HeadingBannerColor =
        special ? engine::Color{0.85f, 0.6f, 0.1f, 1} : engine::Color{0.2f, 0.5f, 0.8f, 1};
    display.HeadingBannerBottomGradient = engine::Color{0.1f, 0.1f, 0.1f, 1};
    display.OfferDescColor = engine::Color{0.9f, 0.9f, 0.9f, 1};
    display.OfferNameColor = engine::Color{1, 1, 1, 1};
    display.FadeColor = engine::Color{0, 0, 0, 0.5f};
    display.BuyButtonColor = engine::Color{0.2f, 0.7f, 0.2f, 1};
    return display;
}

}  // namespace

// Read while the offers are being built, so a call after that does not change a listener that
// already exists.
void HoldOfferDraws(bool held) {
    drawsHeld = held;
}

bool OfferDrawsHeld() {
    return drawsHeld;
}

// Has to be registered before a group instantiates its button, because groups know the template by
// name only.
void RegisterOfferTemplates() {
    engine::Prefabs::Register(BUTTON_TEMPLATE, BuildOfferButton);
}

void BuildOfferServices(GameObject* uiRoot, UIView* mainView, const TutorialEventHolder* tutorials) {
    // Without a UI root or a Main screen nothing is built at all. A null tutorials is allowed and
    // only leaves the tutorial hooks unset.
    if (!uiRoot || !mainView) return;
    // The groups outlast a scene, so a second build reuses the loaded ones and does not read the
    // file again.
    if (OfferAssets::Groups().empty()) OfferAssets::Load(KESTRUNE_ASSETS_DIR);
    GameObject* services = engine::CreateObject("Offers");
    services->AddComponent<OfferEventScreenAdapter>();
    services->AddComponent<OfferChestOpenerAdapter>();
    services->AddComponent<OfferGemPackAdapter>();
    services->AddComponent<OfferChestDisplay>();

    GameObject* list = Node(&mainView->Owner(), "Offers");
    // At the screen's side, clear of the world the player touches.
    list->transform.SetLocalPosition(engine::Vector3(-560, 220, 0));
    auto* buttons = list->AddComponent<OfferButtonUIParent>();
    buttons->offerButtonGrid = Faded(list, "Grid")->AddComponent<engine::ui::Grid>();
    // Enters the list among the Main screen's UI parents, so that it belongs to that screen and
    // not to the popup.
    mainView->uiParents.emplace_back(buttons);
    // Must come before the groups: their offers take pointers to its panels and buttons.
    const OfferScreens screens = BuildOfferGroupPopup(uiRoot);

    auto* controller = services->AddComponent<OfferController>();
    // Null if the loyalty display has not been built yet; each offer then gets an empty handler.
    auto* loyalty = engine::Engine::Get().FindObjectOfType<LoyaltyPointsUIParent>(true);
    // Each group becomes a child of the services object and each offer a child of its group. The
    // authored order is kept in both lists, and the first group is used again below.
    for (const OfferGroupData& data : OfferAssets::Groups()) {
        GameObject* object = engine::CreateObject(data.prefix, services);
        auto* group = object->AddComponent<OfferGroup>();
        group->UNIQUE_OFFER_GROUP_PREFIX = data.prefix;
        group->IsSpecialEventOffer = data.special;
        group->offerLengthInDays = data.days;
        group->buttonTemplate = BUTTON_TEMPLATE;
        group->offerButtonParent = buttons;
        group->offerGroupPopup = screens.popup;
        group->offerGroupDisplay = Display(data.special);
        for (const OfferData& offerData : data.offers) {
            Offer* offer = BuildOffer(offerData, object, screens);
            offer->loyaltyPointHandler = loyalty;
            group->offers.emplace_back(offer);
        }
        controller->offerGroups.emplace_back(group);
    }

    auto* listener = services->AddComponent<OfferEventListener>();
    listener->offerController = controller;
    // The listener exists either way and only its own openings are switched, so groups and buttons
    // look the same when draws are held.
    listener->automaticDraws = !drawsHeld;
    if (drawsHeld) engine::Log::Info("Offers: the automatic offer draws are held back");
    // Found by search, so the level-up popup has to be in the scene before the offers are built.
    listener->playerLevelUpPanel = engine::Engine::Get().FindObjectOfType<PlayerLevelUpPanel>(true);
    if (TutorialEvent* tutorial =
            tutorials ? tutorials->Owner().GetComponentInChildren<TutorialEvent>(true) : nullptr) {
        // The two callbacks below may outlive the tutorial. They hold a Ref and not the bare
        // pointer, so a destroyed tutorial reads as not complete.
        engine::Ref<TutorialEvent> ref(tutorial);
        // The skip button's frame marks the tutorial complete before it ends: only one not running is over.
        listener->tutorialComplete = [ref] { return ref && ref->IsComplete() && !ref->Running(); };
        // Passes on whether the tutorial was forced to its end, so the listener can tell a skip
        // from a normal finish. With the tutorial gone, the connection is empty and the handler is
        // never called.
        listener->tutorialCompleted = [ref](std::function<void(bool)> handler) {
            TutorialEvent* alive = ref.Get();
            return alive ? alive->EventCompleted.Subscribe(
                               [handler](TutorialEvent& event) { handler(event.forceCompleted()); })
                         : engine::Connection();
        };
    }
    // front() on an empty list is undefined, so without groups the test controller is not added.
    if (!controller->offerGroups.empty())
        services->AddComponent<OfferGroupTestController>()->chestOfferGroup = controller->offerGroups.front();
}

// Finds the parts by type in the given scene, so they must have been built. Four are components of
// the services object; the popup sits under the UI root and answers for its own interface.
void RegisterOfferServices(engine::Engine& scene) {
    RegisterPart<IOfferEventScreen>(scene.FindObjectOfType<OfferEventScreenAdapter>(true));
    RegisterPart<IOfferChestOpener>(scene.FindObjectOfType<OfferChestOpenerAdapter>(true));
    RegisterPart<IGemPackOffer>(scene.FindObjectOfType<OfferGemPackAdapter>(true));
    RegisterPart<IOfferChestDisplay>(scene.FindObjectOfType<OfferChestDisplay>(true));
    RegisterPart<IOfferGroupPopupLink>(scene.FindObjectOfType<OfferGroupPopup>(true));
}

}  // namespace Kestrune
