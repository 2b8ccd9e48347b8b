#include "scenes/RoomObjects.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "online/Chat.h"
#include "online/ChatChannel.h"
#include "online/LikesController.h"
#include "online/PlayerPhotonProperties.h"
#include "platform/RoomView.h"
#include "online/PlayerRoomActivityMonitor.h"
#include "ui/framework/MenuUI.h"

namespace Kestrune {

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
