#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NatsConnection.h"
#include "platform/RoomClient.h"

namespace platform {

// A room client over a room server: nothing is kept on the server, so the members of a room share its
// state through subjects. The lobby subject carries room announcements (any member answers a lobby's
// question with its room), the room's subject carries each member's hello, nickname and properties, and
// its leaving. A member's number is the one the server gave its connection. Everything a peer sends is
// checked and refused with a message when malformed.
//
// Networked objects and remote calls are not carried over the server yet: Instantiate and the calls
// refuse with a message.
class NatsRoomClient final : public RoomClient {
public:
    using Post = NatsConnection::Post;

    NatsRoomClient(std::string url, Post post);
    ~NatsRoomClient() override;

    bool ConnectUsingSettings(std::string_view appVersion) override;
    void Disconnect() override;
    bool IsConnected() const override { return connected_ || offline_; }
    bool JoinLobby() override;
    bool InLobby() const override { return inLobby_; }
    std::vector<RoomInfo> RoomList() const override;
    bool CreateRoom(std::string_view name, const RoomOptions& options) override;
    bool JoinRoom(std::string_view name) override;
    bool LeaveRoom(bool becomeInactive) override;
    bool InRoom() const override { return room_.has_value(); }
    std::optional<RoomInfo> CurrentRoom() const override;

    void SetOfflineMode(bool offline) override;
    bool OfflineMode() const override { return offline_; }
    void SetMessageQueueRunning(bool running) override;
    bool IsMessageQueueRunning() const override { return messagesRunning_; }

    void SetLocalPlayerName(std::string_view name) override;
    std::string LocalPlayerName() const override { return me_.name; }
    void SetLocalPlayerProperty(std::string_view key, RpcValue value) override;
    std::optional<std::string> PlayerName(int actorNumber) const override;
    std::optional<RpcValue> PlayerProperty(int actorNumber, std::string_view key) const override;

    int LocalActorNumber() const override { return room_ ? actor_ : 0; }
    engine::GameObject* Instantiate(std::string_view templateName, const engine::Vector3& position,
                                    const engine::Quaternion& rotation, int group) override;
    bool Destroy(engine::GameObject* object) override;
    bool SendRpc(int viewId, std::string_view method, RpcTarget target, std::vector<RpcValue> args) override;
    bool SendRpcTo(int viewId, std::string_view method, int actorNumber, std::vector<RpcValue> args) override;
    bool ReconnectAndRejoin() override;

    // Fields of a peer's message: each "<length>:<bytes>"; none for anything malformed.
    static std::string Pack(const std::vector<std::string>& fields);
    static std::optional<std::vector<std::string>> Unpack(std::string_view payload);

private:
    struct Member {
        std::string name;
        std::map<std::string, RpcValue, std::less<>> properties;
    };
    struct Announced {
        RoomInfo info;
        int from = 0;
    };

    void Later(std::function<void()> action);
    void Deliver(std::function<void()> message);
    bool Enter(const std::string& name, const RoomOptions* options);
    void Announce(bool gone = false);
    void PublishMe(const std::string& verb);
    void OnLobby(const std::string& payload);
    void OnRoom(const std::string& payload);
    void Lost(const std::string& why);
    std::string Subject(std::string_view what) const;

    std::string url_;
    Post post_;
    std::unique_ptr<NatsConnection> connection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string appVersion_;
    bool connected_ = false;
    bool offline_ = false;
    bool inLobby_ = false;
    bool messagesRunning_ = true;
    std::vector<std::function<void()>> held_;
    int actor_ = 0;
    Member me_;
    std::optional<std::string> room_;
    std::optional<std::string> lastRoom_;
    RoomOptions roomOptions_;
    std::map<int, Member> members_;           // the others in the room
    std::map<std::string, Announced> rooms_;  // the lobby's view
    int roomSid_ = 0;
};

}  // namespace platform
