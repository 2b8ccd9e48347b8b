/*
 * Puts the client into an offline room, then hands over to the Trans on the same object. A client
 * that is already offline creates the room directly; otherwise creation waits for
 * ConnectedToServer.
 */
#include "app/neighbours/PhotonConnector.h"

#include "app/Trans.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/RoomClient.h"

namespace Kestrune {

void PhotonConnector::ConnectToPhoton() {
    auto& client = platform::RoomClient::Instance();
    // Subscribed before a room is requested, so a join reported during the request is not missed.
    joined_ = client.JoinedRoom.Subscribe([this] { OnJoinedRoom(); });
    if (client.InRoom()) client.LeaveRoom(false);
    if (client.OfflineMode()) {
        client.CreateRoom({}, {});
        return;
    }
    // Going offline reports a connection; the offline room is made then.
    connected_ = client.ConnectedToServer.Subscribe([this] {
        // Handles one connection only; a later one must not create another room.
        connected_.Disconnect();
        platform::RoomClient::Instance().CreateRoom({}, {});
    });
    client.SetOfflineMode(true);
}

void PhotonConnector::OnJoinedRoom() {
    joined_.Disconnect();
    platform::RoomClient::Instance().SetMessageQueueRunning(false);
    if (auto* trans = Owner().GetComponent<Trans>())
        trans->LoadNextScene();
    else
        engine::Log::Error("PhotonConnector found no Trans beside it; the loading scene cannot go on");
}

void PhotonConnector::OnDestroy() {
    joined_.Disconnect();
    connected_.Disconnect();
}

}  // namespace Kestrune
