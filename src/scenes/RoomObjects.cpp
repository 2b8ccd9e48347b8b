#include "scenes/RoomObjects.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "online/Chat.h"
#include "online/ChatChannel.h"
#include "online/IBusyActivity.h"
#include "online/LikesController.h"
#include "online/PlayerPhotonProperties.h"
#include "online/PlayerRoomActivityMonitor.h"
#include "platform/RoomView.h"
#include "services/store/IAPController.h"
#include "ui/framework/MenuUI.h"

namespace Kestrune {

namespace {

// The store's purchases as a busy flow of the connection guard: a purchase keeps the room open until it
// succeeds or fails. (The store and the rooms are of one rank and know nothing of each other.)
class StoreKeepsRoomOpen final : public engine::Component, public IBusyActivity {
public:
    void OnCreate() override {
        auto* store = Owner().GetComponent<IAPController>();
        if (!store) return;
        attempt_ = store->AttemptingPurchase.Subscribe([this] { started_.Raise(); });
        succeeded_ =
            store->PurchaseSuccessful.Subscribe([this](const platform::StoreProduct&) { ended_.Raise(); });
        failed_ = store->PurchaseFailed.Subscribe([this](int) { ended_.Raise(); });
    }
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

}  // namespace

void AddStoreKeepOpen() {
    if (IAPController* store = engine::Engine::Get().FindObjectOfType<IAPController>(true))
        store->Owner().AddComponent<StoreKeepsRoomOpen>();
}

void RegisterRoomTemplates() {
    engine::Prefabs::Register(std::string(Chat::CHANNEL_TEMPLATE), [](engine::GameObject* parent) {
        engine::GameObject* channel = engine::CreateObject(std::string(Chat::CHANNEL_TEMPLATE), parent);
        channel->AddComponent<platform::RoomView>();
        channel->AddComponent<ChatChannel>();
        return channel;
    });
}

void BuildRoomServices() {
    engine::GameObject* room = engine::CreateObject("Room");
    room->AddComponent<PlayerPhotonProperties>();
    auto* monitor = room->AddComponent<PlayerRoomActivityMonitor>();
    room->AddComponent<Chat>();
    room->AddComponent<LikesController>();
    if (MenuUI* menu = engine::Engine::Get().FindObjectOfType<MenuUI>(true))
        menu->playerRoomActivityMonitor = monitor;
}

}  // namespace Kestrune
