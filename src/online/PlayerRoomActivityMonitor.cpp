/*
 * Merges the room client's entering and leaving events into one without arguments, raised only
 * while something subscribes.
 */
#include "online/PlayerRoomActivityMonitor.h"

#include "platform/RoomClient.h"

void PlayerRoomActivityMonitor::OnCreate() {
    auto& client = platform::RoomClient::Instance();
    const auto tell = [this](const std::string&) {
        if (roomCountChanged_.HasSubscribers()) roomCountChanged_.Raise();
    };
    entered_ = client.PlayerEnteredRoom.Subscribe(tell);
    left_ = client.PlayerLeftRoom.Subscribe(tell);
}

void PlayerRoomActivityMonitor::OnDestroy() {
    // The handlers capture `this`, so they must not outlive it.
    entered_.Disconnect();
    left_.Disconnect();
}
