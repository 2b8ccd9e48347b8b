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
#include "scenes/UiBuilders.h"
#include "services/offers/ChestOffer.h"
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
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/UIView.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

constexpr const char* BUTTON_TEMPLATE = "OfferGroupButton";

// The limited-time event as the offer draw sees it.
class OfferEventScreenAdapter : public engine::Component, public IOfferEventScreen {
public:
    void OnCreate() override { engine::Service<IOfferEventScreen>::Register(this); }
    void OnDestroy() override { engine::Service<IOfferEventScreen>::Unregister(this); }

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
    void OnCreate() override { engine::Service<IOfferChestOpener>::Register(this); }
    void OnDestroy() override { engine::Service<IOfferChestOpener>::Unregister(this); }

    bool OpenChest(ChestType type, std::function<void()> finished) override {
        ChestController* chests = Owner().OwnerEngine().FindObjectOfType<ChestController>(true);
        if (!chests) return false;
        // Shows already queued end first; ours is the one after them.
        int showsBefore = chests->OpeningInProgress() ? 1 + static_cast<int>(chests->ChestsWaiting()) : 0;
        auto connection = std::make_shared<engine::Connection>();
        auto left = std::make_shared<int>(showsBefore);
        *connection = chests->ChestOpeningFinished.Subscribe([connection, left, finished] {
            if ((*left)-- > 0) return;
            connection->Disconnect();
            if (finished) finished();
        });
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
    void OnCreate() override { engine::Service<IGemPackOffer>::Register(this); }
    void OnDestroy() override { engine::Service<IGemPackOffer>::Unregister(this); }

    void ShowPackToBuy(int gemCost, std::function<void()> closed) override {
        CurrencyPackPopup* popup = engine::Service<CurrencyPackPopup>::Find();
        if (!popup) {
            engine::Log::Warning("No buy-gems popup in this scene; the offer shows again at once");
            if (closed) closed();
            return;
        }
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

GameObject* BuildOfferButton(GameObject* parent) {
    GameObject* node = Node(parent, BUTTON_TEMPLATE);
    auto* ui = node->AddComponent<OfferButtonUI>();
    ui->button = ButtonOn(node, Term("Offer_Button"));
    ui->timeLabel = PlainLabel(node, "Time");
    return node;
}

struct OfferScreens {
    OfferGroupPopup* popup = nullptr;
    OfferUI* panel = nullptr;
};

OfferScreens BuildOfferGroupPopup(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "OfferGroupPopup");
    auto* popup = root->AddComponent<OfferGroupPopup>();
    popup->bgSprite = Faded(root, "Background")->AddComponent<engine::ui::Sprite>();
    GameObject* heading = Faded(root, "Heading");
    popup->headingSprite = heading->AddComponent<engine::ui::Sprite>();
    popup->headingLabel = TermLabel(heading, "Text", {});
    popup->descriptionLabel = TermLabel(Faded(root, "Description"), "Text", {});
    popup->timeRemainingLabel = TermLabel(Faded(root, "Time"), "Text", {});
    popup->topFade = Faded(root, "TopFade")->AddComponent<engine::ui::Sprite>();
    popup->bottomFade = Faded(root, "BottomFade")->AddComponent<engine::ui::Sprite>();
    popup->OfferGroupBGDetailPanel = Node(root, "BGDetails");
    popup->OfferGroupFGDetailPanel = Node(root, "FGDetails");
    // The popup's walk shows the arrows' holder only, so it never shows an arrow the group hid.
    GameObject* arrows = Faded(root, "Arrows");
    popup->leftButton = ButtonOn(Node(arrows, "Left"), Term("Offer_Previous"));
    popup->rightButton = ButtonOn(Node(arrows, "Right"), Term("Offer_Next"));
    popup->closeButton = FadedButton(root, "Close", Term("Close"));
    MarkBackButton(popup->closeButton.Get(), true);

    GameObject* offer = Node(root, "Offer");
    auto* panel = offer->AddComponent<OfferUI>();
    panel->offerNameLabel = PlainLabel(Faded(offer, "Name"), "Text");
    panel->offerDescriptionLabel = PlainLabel(Faded(offer, "Description"), "Text");
    panel->costLabel = PlainLabel(Faded(offer, "Cost"), "Price");
    panel->previousCostLabel = PlainLabel(Faded(offer, "PreviousCost"), "Price");
    panel->percentOffLabel = PlainLabel(Faded(offer, "PercentOff"), "Text");
    panel->buyOfferButton = FadedButton(offer, "Buy", Term("Buy"));
    popup->buyButtonSprite = panel->buyOfferButton->Owner().GetComponent<engine::ui::Sprite>();
    return {popup, panel};
}

// The groups' colours: editor data, one palette per kind.
OfferGroupDisplayAsset Display(bool special) {
    OfferGroupDisplayAsset display;
    display.BGColor = special ? engine::Color{0.25f, 0.1f, 0.35f, 1} : engine::Color{0.1f, 0.2f, 0.35f, 1};
    display.HeadingBannerColor = special ? engine::Color{0.85f, 0.6f, 0.1f, 1} : engine::Color{0.2f, 0.5f, 0.8f, 1};
    display.HeadingBannerBottomGradient = engine::Color{0.1f, 0.1f, 0.1f, 1};
    display.OfferDescColor = engine::Color{0.9f, 0.9f, 0.9f, 1};
    display.OfferNameColor = engine::Color{1, 1, 1, 1};
    display.FadeColor = engine::Color{0, 0, 0, 0.5f};
    display.BuyButtonColor = engine::Color{0.2f, 0.7f, 0.2f, 1};
    return display;
}

}  // namespace

void RegisterOfferTemplates() {
    engine::Prefabs::Register(BUTTON_TEMPLATE, BuildOfferButton);
}

void BuildOfferServices(GameObject* uiRoot, UIView* mainView, const TutorialEventHolder* tutorials) {
    if (!uiRoot || !mainView) return;
    if (OfferAssets::Groups().empty()) OfferAssets::Load(KESTRUNE_ASSETS_DIR);
    GameObject* services = engine::CreateObject("Offers");
    services->AddComponent<OfferEventScreenAdapter>();
    services->AddComponent<OfferChestOpenerAdapter>();
    services->AddComponent<OfferGemPackAdapter>();

    GameObject* list = Node(&mainView->Owner(), "Offers");
    auto* buttons = list->AddComponent<OfferButtonUIParent>();
    buttons->offerButtonGrid = Faded(list, "Grid")->AddComponent<engine::ui::Grid>();
    mainView->uiParents.emplace_back(buttons);
    const OfferScreens screens = BuildOfferGroupPopup(uiRoot);

    auto* controller = services->AddComponent<OfferController>();
    auto* loyalty = engine::Engine::Get().FindObjectOfType<LoyaltyPointsUIParent>(true);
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
            auto* offer = engine::CreateObject(offerData.name, object)->AddComponent<ChestOffer>();
            offer->UNIQUE_OFFER_NAME_TERM = offerData.name;
            offer->chestType = offerData.chest;
            offer->cost = offerData.gems;
            offer->percentOff = offerData.percentOff;
            offer->supply = &SupplyContainer::GemSupply();
            offer->offerUI = screens.panel;
            offer->loyaltyPointHandler = loyalty;
            group->offers.emplace_back(offer);
        }
        controller->offerGroups.emplace_back(group);
    }

    auto* listener = services->AddComponent<OfferEventListener>();
    listener->offerController = controller;
    listener->playerLevelUpPanel = engine::Engine::Get().FindObjectOfType<PlayerLevelUpPanel>(true);
    if (TutorialEvent* tutorial =
            tutorials ? tutorials->Owner().GetComponentInChildren<TutorialEvent>(true) : nullptr) {
        engine::Ref<TutorialEvent> ref(tutorial);
        // The skip button's frame marks the tutorial complete before it ends: only one not running is over.
        listener->tutorialComplete = [ref] { return ref && ref->IsComplete() && !ref->Running(); };
        listener->tutorialCompleted = [ref](std::function<void(bool)> handler) {
            TutorialEvent* alive = ref.Get();
            return alive ? alive->EventCompleted.Subscribe(
                               [handler](TutorialEvent& event) { handler(event.forceCompleted()); })
                         : engine::Connection();
        };
    }
    if (!controller->offerGroups.empty())
        services->AddComponent<OfferGroupTestController>()->chestOfferGroup = controller->offerGroups.front();
}

}  // namespace Kestrune
