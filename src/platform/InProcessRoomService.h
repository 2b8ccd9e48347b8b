#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/DisconnectCause.h"
#include "platform/RoomInfo.h"
#include "platform/RoomOptions.h"
#include "platform/RpcTarget.h"

namespace platform {

class InProcessRoomClient;

// The room service run inside the process: rooms shared by every client made on it (tests put several
// players in one room this way). Clients of different app versions never see each other's rooms.
class InProcessRoomService {
public:
    InProcessRoomService() = default;
    ~InProcessRoomService();
    InProcessRoomService(const InProcessRoomService&) = delete;
    InProcessRoomService& operator=(const InProcessRoomService&) = delete;

    // While false, connecting fails with ServerUnreachable (tests of the offline fallback).
    bool reachable = true;

    std::vector<RoomInfo> Rooms(std::string_view appVersion) const;
    // Drops every connected client with that cause, as a server that stops or throws players out
    // would: each keeps its claim on its room, hears ConnectionFailed, then Disconnected.
    void DropAll(platform::DisconnectCause cause);
    void Drop(InProcessRoomClient& client, platform::DisconnectCause cause);

private:
    friend class InProcessRoomClient;

    using Properties = std::map<std::string, RpcValue, std::less<>>;
    struct Member {
        InProcessRoomClient* client;
        std::string name;
        bool active;
        int actor = 0;
        Properties properties;
    };
    // What the room keeps for players who join later: the objects made and the buffered calls, in order.
    struct Buffered {
        int viewId = 0;
        int owner = 0;
        std::string templateName;  // empty for a call
        engine::Vector3 position{0, 0, 0};
        engine::Quaternion rotation{1, 0, 0, 0};
        RpcCall call;
    };
    struct Room {
        RoomOptions options;
        std::vector<Member> members;
        RoomInfo Info(const std::string& name) const;
        int nextActor = 1;
        std::map<int, int> nextViewOf;  // actor -> count of views made
        std::vector<Buffered> buffer;
    };
    using Key = std::pair<std::string, std::string>;  // app version, room name

    void Attach(InProcessRoomClient* client) { clients_.push_back(client); }
    void Detach(InProcessRoomClient* client);
    // Empty on success, otherwise the failure message.
    std::string Create(InProcessRoomClient& client, const std::string& name, const RoomOptions& options);
    // The joiner replays the room's kept objects and calls after telling it joined (ReplayBuffer).
    std::string Join(InProcessRoomClient& client, const std::string& name);
    void Leave(InProcessRoomClient& client, const std::string& name, bool becomeInactive);
    std::optional<RoomInfo> Info(const std::string& appVersion, const std::string& name) const;
    void RoomsChanged(const std::string& appVersion);
    // The active player of that number in the client's room, or null.
    const Member* MemberOf(const InProcessRoomClient& client, int actor) const;
    // The client's nickname and properties as the room shows them to the others.
    void Republish(const InProcessRoomClient& client);
    // Networked objects (InProcessRoomNetwork.cpp).
    Room* RoomOf(const InProcessRoomClient& client);
    int Instantiate(InProcessRoomClient& client, const std::string& templateName,
                    const engine::Vector3& position, const engine::Quaternion& rotation);
    void Rpc(InProcessRoomClient& client, int viewId, const RpcCall& call, RpcTarget target);
    void RpcTo(InProcessRoomClient& client, int viewId, const RpcCall& call, int actor);
    void DestroyView(InProcessRoomClient& client, int viewId);
    void ReplayBuffer(const Room& room, InProcessRoomClient& joiner);
    void DropActor(Room& room, int actor);

    std::map<Key, Room> rooms_;
    std::vector<InProcessRoomClient*> clients_;
    int nextRoomNumber_ = 1;
};

}  // namespace platform
