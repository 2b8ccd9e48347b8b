#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RoomInfo.h"
#include "platform/RoomOptions.h"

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

private:
    friend class InProcessRoomClient;

    struct Member {
        InProcessRoomClient* client;
        std::string name;
        bool active;
    };
    struct Room {
        RoomOptions options;
        std::vector<Member> members;
        RoomInfo Info(const std::string& name) const;
    };
    using Key = std::pair<std::string, std::string>;  // app version, room name

    void Attach(InProcessRoomClient* client) { clients_.push_back(client); }
    void Detach(InProcessRoomClient* client);
    // Empty on success, otherwise the failure message.
    std::string Create(InProcessRoomClient& client, const std::string& name, const RoomOptions& options);
    std::string Join(InProcessRoomClient& client, const std::string& name);
    void Leave(InProcessRoomClient& client, const std::string& name, bool becomeInactive);
    std::optional<RoomInfo> Info(const std::string& appVersion, const std::string& name) const;
    void RoomsChanged(const std::string& appVersion);

    std::map<Key, Room> rooms_;
    std::vector<InProcessRoomClient*> clients_;
    int nextRoomNumber_ = 1;
};

}  // namespace platform
