#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "platform/DisconnectCause.h"
#include "platform/RoomInfo.h"
#include "platform/RoomOptions.h"
#include "platform/RpcTarget.h"

namespace engine {
class GameObject;
}

namespace platform {

// The client side of the realtime room service, as the game calls it. Requests return whether they were
// accepted; their results arrive through the callbacks, posted to the main thread and raised at the next
// frame. Messages from the room (players entering and leaving) wait while dispatch is paused.
//
// Offline mode stands in for the service: the client counts as connected, and creating or joining a room
// enters its one local room, which no other client sees.
class RoomClient {
public:
    virtual ~RoomClient() = default;

    virtual bool ConnectUsingSettings(std::string_view appVersion) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;  // to the service, or offline
    virtual bool JoinLobby() = 0;
    virtual bool InLobby() const = 0;
    // The visible rooms of the lobby as last reported.
    virtual std::vector<RoomInfo> RoomList() const = 0;
    virtual bool CreateRoom(std::string_view name, const RoomOptions& options) = 0;
    virtual bool JoinRoom(std::string_view name) = 0;
    // With becomeInactive the player keeps a claim on the room (a later rejoin); otherwise leaves it for
    // good.
    virtual bool LeaveRoom(bool becomeInactive) = 0;
    virtual bool InRoom() const = 0;
    virtual std::optional<RoomInfo> CurrentRoom() const = 0;

    virtual void SetOfflineMode(bool offline) = 0;
    virtual bool OfflineMode() const = 0;
    virtual void SetMessageQueueRunning(bool running) = 0;
    virtual bool IsMessageQueueRunning() const = 0;

    // The local player's nickname, which the room carries to the other players.
    virtual void SetLocalPlayerName(std::string_view name) = 0;
    virtual std::string LocalPlayerName() const = 0;
    // Player properties: values the local player publishes under a key, seen by everyone in the room
    // and kept for the rooms joined later. A peer may publish anything, so readers check what they get.
    virtual void SetLocalPlayerProperty(std::string_view key, RpcValue value) = 0;
    // A player of the current room by number (this player included); none for a number not in it.
    virtual std::optional<std::string> PlayerName(int actorNumber) const = 0;
    // The numbers of the players of the current room (this player included), lowest first; none outside
    // a room. By default the numbers a room of a few players hands out one by one (1 to 256) are asked.
    virtual std::vector<int> PlayerNumbers() const;
    // None also when that player has published nothing under the key.
    virtual std::optional<RpcValue> PlayerProperty(int actorNumber, std::string_view key) const = 0;

    // Networked objects and remote calls (see RoomView). This player's number in the current room;
    // 0 outside a room.
    virtual int LocalActorNumber() const = 0;
    // Builds the named template for every player in the room, players who join later included, owned
    // by this player; returns this player's copy, or null (logged) outside a room or for an unknown
    // template. A template without a RoomView gets one and a RoomTransformView.
    virtual engine::GameObject* Instantiate(std::string_view templateName, const engine::Vector3& position,
                                            const engine::Quaternion& rotation, int group) = 0;
    // Removes an object this player owns for everybody; false (logged) for any other object.
    virtual bool Destroy(engine::GameObject* object) = 0;
    // A call on the object with that view id, sent with this player as the sender.
    virtual bool SendRpc(int viewId, std::string_view method, RpcTarget target,
                         std::vector<RpcValue> args) = 0;
    // A call on the object with that view id for one player of the room only (this player included);
    // false (logged) when no such player is in the room. Never buffered.
    virtual bool SendRpcTo(int viewId, std::string_view method, int actorNumber,
                           std::vector<RpcValue> args) = 0;

    // After a lost connection: connect again and take back this player's place in the room it was in.
    // False when there is nothing to rejoin (never in a room, left it for good, connected, offline);
    // otherwise JoinedRoom, JoinRoomFailed or Disconnected follows.
    virtual bool ReconnectAndRejoin() = 0;

    engine::Event<RoomClient> ConnectedToServer;
    engine::Event<RoomClient> JoinedLobby;
    engine::Event<RoomClient, const std::vector<RoomInfo>&> RoomListUpdated;
    engine::Event<RoomClient> JoinedRoom;
    engine::Event<RoomClient, const std::string&> CreateRoomFailed;
    engine::Event<RoomClient, const std::string&> JoinRoomFailed;
    engine::Event<RoomClient> LeftRoom;
    // An established connection was lost, with why; Disconnected with the same cause follows.
    engine::Event<RoomClient, DisconnectCause> ConnectionFailed;
    engine::Event<RoomClient, DisconnectCause> Disconnected;
    engine::Event<RoomClient, const std::string&> PlayerEnteredRoom;  // the other player's name
    engine::Event<RoomClient, const std::string&> PlayerLeftRoom;

protected:
    // How an implementation tells of what happened; everyone else can only listen.
    template <class... Args, class... Values>
    static void Tell(const engine::Event<RoomClient, Args...>& event, Values&&... values) {
        event.Raise(std::forward<Values>(values)...);
    }

public:
    // The client registered with engine::Service<RoomClient> (not owned). With none registered (a
    // test that does not care), a private in-process service on the current engine serves.
    static RoomClient& Instance();
    static bool IsInstalled();
};

}  // namespace platform
