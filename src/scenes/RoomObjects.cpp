/*
 * Sets up the online room's side of the main scene: chat, likes, the room services, and the flows
 * that keep the room connected while the player is busy elsewhere. Small adapter components turn
 * events of the store, social and popup code into one common activity interface, so neither side
 * needs to know the other. The chat popup is built before its preview, which points to it. Screens
 * are optional, and the room services are created even without them.
 */
#include "scenes/RoomObjects.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "online/Chat.h"
#include "online/ChatChannel.h"
#include "online/ChatPreviewParent.h"
#include "online/ChatProperties.h"
#include "online/ChatUI.h"
#include "online/IBusyActivity.h"
#include "online/InactivePlayerHandler.h"
#include "online/LikesController.h"
#include "online/LikesUI.h"
#include "online/PlayerPhotonProperties.h"
#include "online/PlayerRoomActivityMonitor.h"
#include "platform/RoomView.h"
#include "scenes/UiBuilders.h"
#include "services/ads/IRoomKeepOpen.h"
#include "services/social/EarlyFeedbackAsker.h"
#include "services/social/FacebookController.h"
#include "services/social/SocialMediaLinksPopup.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/IAPController.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/MenuUI.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/LabelSwitcher.h"
#include "world/HorseAnimatorUIParent.h"

namespace Kestrune {

namespace {

// The rewarded ads hold the room open through the connection guard beside this (the persistent object).
class AdsKeepRoomOpen final : public engine::Component, public Ads::IRoomKeepOpen {
public:
    // Published as a service while the component lives; the matching call in OnDestroy keeps the
    // registry from holding a dead pointer.
    void OnCreate() override { engine::Service<Ads::IRoomKeepOpen>::Register(this); }
    void OnDestroy() override { engine::Service<Ads::IRoomKeepOpen>::Unregister(this); }
    void SetKeepOpen(bool open) override {
        // The guard is looked up on each call, so it may be added to the object after this
        // component. With no guard there, the request is dropped.
        if (auto* guard = Owner().GetComponent<InactivePlayerHandler>()) guard->SetKeepOpen(open);
    }
};

// A flow of the main scene as a busy flow of the connection guard, from the events its service raises
// at its start and end. (The services and the rooms are of one rank and know nothing of each other.)
// It sits on the service's own object, so it goes with it.
class KeepsRoomOpen final : public engine::Component, public IBusyActivity {
public:
    // Merges several events into one start and one end signal. Nothing is counted: if two of the
    // start events fire, ActivityStarted is raised twice. A second call adds to the earlier
    // subscriptions instead of replacing them.
    void Listen(std::initializer_list<engine::Sink<>*> starts, std::initializer_list<engine::Sink<>*> ends) {
        for (engine::Sink<>* start : starts)
            connections_.push_back(start->Subscribe([this] { started_.Raise(); }));
        for (engine::Sink<>* end : ends) connections_.push_back(end->Subscribe([this] { ended_.Raise(); }));
    }
    // The subscribed lambdas capture this, so they must be cut off before the component is gone.
    void OnDestroy() override { connections_.clear(); }
    engine::Sink<>& ActivityStarted() override { return started_; }
    engine::Sink<>& ActivityEnded() override { return ended_; }
    Start HowItStarts() const override { return start; }
    End HowItEnds() const override { return end; }

    // Public because they are set after Listen, on the flow that KeepOpenOn returns. HowItStarts
    // and HowItEnds read them at the time of the call, so a late change still counts.
    Start start = Start::AtOnce;
    End end = End::AtOnce;

private:
    engine::Event<KeepsRoomOpen> started_, ended_;
    std::vector<engine::Connection> connections_;
};

// The store's purchases keep the room open until they succeed or fail.
class StoreKeepsRoomOpen final : public engine::Component, public IBusyActivity {
public:
    // Subscribes as soon as it is created, so it must be added to the object that already holds
    // the store. Without a store there it stays silent. It cannot use KeepsRoomOpen because Listen
    // takes only events without arguments, while success carries a product and failure an int.
    void OnCreate() override {
        auto* store = Owner().GetComponent<IAPController>();
        if (!store) return;
        attempt_ = store->AttemptingPurchase.Subscribe([this] { started_.Raise(); });
        succeeded_ =
            store->PurchaseSuccessful.Subscribe([this](const platform::StoreProduct&) { ended_.Raise(); });
        failed_ = store->PurchaseFailed.Subscribe([this](int) { ended_.Raise(); });
    }
    // Each handler captures this, so all three connections are cut when the component is
    // destroyed.
    void OnDestroy() override {
        attempt_.Disconnect();
        succeeded_.Disconnect();
        failed_.Disconnect();
    }
    engine::Sink<>& ActivityStarted() override { return started_; }
    engine::Sink<>& ActivityEnded() override { return ended_; }

private:
    engine::Event<StoreKeepsRoomOpen> started_, ended_;
    engine::Connection attempt_, succeeded_, failed_;
};

// Puts a flow on the service's own object and returns it so the caller can change its timing. A
// null service gives null, which is why callers test the result before using it.
template <class Service>
KeepsRoomOpen* KeepOpenOn(Service* service, std::initializer_list<engine::Sink<>*> starts,
                          std::initializer_list<engine::Sink<>*> ends) {
    if (!service) return nullptr;
    auto* flow = service->Owner().template AddComponent<KeepsRoomOpen>();
    flow->Listen(starts, ends);
    return flow;
}

}  // namespace

// Searches with the inactive flag set, since popups are usually hidden at this point. Services
// that are absent are skipped. Run it once, after the services are built: a second run would add a
// second flow to each, and a service created later gets none.
void AddKeepOpenFlows() {
    engine::Engine& engine = engine::Engine::Get();
    if (IAPController* store = engine.FindObjectOfType<IAPController>(true))
        store->Owner().AddComponent<StoreKeepsRoomOpen>();
    if (auto* fb = engine.FindObjectOfType<FacebookController>(true))
        if (KeepsRoomOpen* flow =
                KeepOpenOn(fb, {&fb->FacebookActivityStarted}, {&fb->FacebookActivityEnded}))
            flow->end = IBusyActivity::End::AfterCloseDelay;
    // Two ways in, one way out: either the feedback or the rate-us prompt starts the flow, and the
    // end of the feedback closes it.
    if (auto* asker = engine.FindObjectOfType<EarlyFeedbackAsker>(true))
        KeepOpenOn(asker, {&asker->FeedbackStarted, &asker->RateUsShown}, {&asker->FeedbackFinished});
    if (auto* popup = engine.FindObjectOfType<CurrencyPackPopup>(true))
        KeepOpenOn(popup, {&popup->OnPopUpShow}, {&popup->OnPopUpHide});
    if (auto* links = engine.FindObjectOfType<SocialMediaLinksPopup>(true))
        if (KeepsRoomOpen* flow = KeepOpenOn(links, {&links->OnPopUpShow}, {&links->OnPopUpHide}))
            flow->start = IBusyActivity::Start::AfterKeepOpenDelay;
}

// Must be the object that carries the InactivePlayerHandler, because the component looks for the
// guard only beside itself.
void AddAdsKeepOpen(engine::GameObject& guards) {
    guards.AddComponent<AdsKeepRoomOpen>();
}

namespace {

using engine::GameObject;
using engine::i18n::Term;

constexpr std::string_view LIKE_EFFECT_TEMPLATE = "LikeEffect";
constexpr double LIKE_EFFECT_SECONDS = 1.5;
// The preview cuts lines shorter than the popup's log, 40 characters against 60.
constexpr int CHAT_PREVIEW_LINE_CHARS = 40;
constexpr int CHAT_LOG_LINE_CHARS = 60;

// The full chat popup, under the UI root.
ChatUI* BuildChatPopup(GameObject* uiRoot, const std::shared_ptr<const ChatProperties>& properties) {
    GameObject* root = Node(uiRoot, "Chat");
    auto* popup = root->AddComponent<ChatUI>();
    // The popup and the preview share one const properties object, so both work from the same
    // settings and neither can change them.
    popup->chatProperties = properties;
    engine::ui::Label* log = PlainLabel(Faded(root, "Log"), "Text");
    log->maxLineChars = CHAT_LOG_LINE_CHARS;
    popup->chatLogText = log;
    GameObject* input = Faded(root, "Input");
    input->AddComponent<engine::ui::BoxCollider>();
    PlainLabel(input, "Text");
    auto* field = input->AddComponent<engine::ui::TextInput>();
    // The field stops at the chat's own maximum, so a player cannot type more than a message may
    // hold.
    field->characterLimit = static_cast<int>(Chat::MAX_TEXT_LENGTH);
    // Submitting the field takes the same path as the Send button; the text passed in is ignored.
    // The lambda holds a Ref and checks it, because Release detaches the subscription from any
    // owner that would end it along with the popup.
    field->Submitted
        .Subscribe([ref = engine::Ref<ChatUI>(popup)](const std::string&) {
            if (ChatUI* chat = ref.Get()) chat->SendChat();
        })
        .Release();
    popup->chatInput = field;
    FadedButton(root, "Send", Term("Chat_Send"))->onClick.Add(CallWhileAlive(popup, &ChatUI::SendChat));
    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    // The type is spelled out because the popup is a ChatUI while Hide belongs to PopupWindow; the
    // two arguments would otherwise lead to different deduced types.
    close->onClick.Add(CallWhileAlive<PopupWindow>(popup, &PopupWindow::Hide));
    MarkBackButton(close, true);
    return popup;
}

// The preview of the latest lines on the Main screen: the lines with the way into the popup, and the
// button that folds them away.
void BuildChatPreview(UIView& main, ChatUI* popup, const std::shared_ptr<const ChatProperties>& properties) {
    GameObject* group = Node(&main.Owner(), "ChatPreview");
    auto* preview = group->AddComponent<ChatPreviewParent>();
    preview->chatProperties = properties;
    preview->chatWindow = popup;
    GameObject* shown = Faded(group, "Preview");
    // Both fields point to the same object: the part that is shown and the part that holds the
    // lines are one here.
    preview->chatShownParent = shown;
    preview->chatPreviewParent = shown;
    engine::ui::Label* latest = PlainLabel(shown, "LatestMessages");
    latest->maxLineChars = CHAT_PREVIEW_LINE_CHARS;
    preview->latestMessages = latest;
    engine::ui::Button* open = FadedButton(group, "OpenChat", Term("Chat_Open"));
    open->onClick.Add(CallWhileAlive(preview, &ChatPreviewParent::OpenChat));
    preview->chatOpenButton = &open->Owner();
    engine::ui::Button* showHide = FadedButton(group, "ShowHideChat", Term("Chat_Hide"));
    showHide->onClick.Add(CallWhileAlive(preview, &ChatPreviewParent::SwitchShowHideChatElements));
    // The button's caption is its first child, so the switcher goes on that object. Adding another
    // child in front of the caption would put the switcher on the wrong one.
    auto* switcher = showHide->OwnerTransform().Children().front()->Owner().AddComponent<LabelSwitcher>();
    switcher->switchedOnLabel = Term("Chat_Hide");
    switcher->switchedOffLabel = Term("Chat_Show");
    // Starts in the on state, whose caption "Chat_Hide" matches the text the button was built
    // with.
    switcher->SwitchOn();
    preview->showHideChatButton = showHide;
    preview->hideButton = &showHide->Owner();
    // Joins the view's groups last, when all of the preview's fields are set.
    main.uiParents.emplace_back(preview);
}

// The likes panel of the follow view, shown instead of the movement panel while another player's wolf
// is followed.
void BuildLikesPanel(UIView& follow) {
    GameObject* group = Node(&follow.Owner(), "Likes");
    auto* likes = group->AddComponent<LikesUI>();
    likes->followView = &follow;
    engine::ui::Button* like = FadedButton(group, "LikeButton", Term("Likes_Like"));
    like->onClick.Add(CallWhileAlive(likes, &LikesUI::LikeHorse));
    likes->likeHorseButton = like;
    // The button's first child shows the followed wolf's likes, its caption after it.
    GameObject* theirs = engine::CreateObject("TheirLikes", &like->Owner());
    theirs->AddComponent<engine::ui::Label>();
    // FadedButton has already created the caption, so the new label would come after it; index 0
    // moves it in front.
    theirs->transform.SetSiblingIndex(0);
    likes->myHorseLikes = PlainLabel(Faded(group, "MyLikes"), "Number");
    likes->remainingLikes = PlainLabel(Faded(group, "RemainingLikes"), "Number");
    // The movement panel may be missing or inactive. When found, it gets a link to the likes so
    // that the two can take turns on the view.
    if (auto* movement = follow.Owner().GetComponentInChildren<HorseAnimatorUIParent>(true))
        movement->likesUI = likes;
}

}  // namespace

// Registers the like effect and the chat channel. In both, one constant is the template key and
// the name of the created object.
void RegisterRoomTemplates() {
    engine::Prefabs::Register(std::string(LIKE_EFFECT_TEMPLATE), [](GameObject* parent) {
        GameObject* effect = engine::CreateObject(std::string(LIKE_EFFECT_TEMPLATE), parent);
        effect->AddComponent<engine::ui::Widget>();
        engine::ui::Label* heart = PlainLabel(Faded(effect, "Heart"), "Text");
        heart->SetText("+1");
        // The effect plays once and goes.
        engine::Destroy(effect, LIKE_EFFECT_SECONDS);
        return effect;
    });
    engine::Prefabs::Register(std::string(Chat::CHANNEL_TEMPLATE), [](engine::GameObject* parent) {
        engine::GameObject* channel = engine::CreateObject(std::string(Chat::CHANNEL_TEMPLATE), parent);
        channel->AddComponent<platform::RoomView>();
        channel->AddComponent<ChatChannel>();
        return channel;
    });
}

// Expects the screens and the menu to exist already, since it finds them by searching. It also
// creates a new "Room" object on each call, so it should run once per scene.
void BuildRoomServices() {
    engine::Engine& engine = engine::Engine::Get();
    auto* manager = engine.FindObjectOfType<MainSceneUIManager>(true);
    GameObject* uiRoot = engine.FindWithTag("UI Root");
    const auto chatProperties = std::make_shared<const ChatProperties>();
    // The popup needs the UI root and the panels need the manager's views, so both must be there.
    // Past this check each view is still optional: a missing Main view leaves out only the
    // preview, a missing follow view only the likes panel.
    if (manager && uiRoot) {
        ChatUI* popup = BuildChatPopup(uiRoot, chatProperties);
        if (UIView* main = manager->views.Find(ViewNames::Main))
            BuildChatPreview(*main, popup, chatProperties);
        if (UIView* follow = manager->views.Find(ViewNames::Follow)) BuildLikesPanel(*follow);
    } else {
        engine::Log::Warning("The main scene has no screens; the chat and the likes have no panels");
    }
    // Created without a parent, so the services do not depend on any screen being there or active.
    engine::GameObject* room = engine::CreateObject("Room");
    room->AddComponent<PlayerPhotonProperties>();
    auto* monitor = room->AddComponent<PlayerRoomActivityMonitor>();
    room->AddComponent<Chat>();
    room->AddComponent<LikesController>();
    // The menu was built before the room, so it receives the monitor only now.
    if (MenuUI* menu = engine.FindObjectOfType<MenuUI>(true)) menu->playerRoomActivityMonitor = monitor;
}

}  // namespace Kestrune
