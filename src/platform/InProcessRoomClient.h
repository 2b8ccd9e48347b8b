#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/RoomClient.h"

namespace platform {

class InProcessRoomService;

// A client of the in-process room service. Every callback goes through `post` (the main-thread queue),
// so results arrive at the next frame as they would from a remote service.
class InProcessRoomClient final : public RoomClient {
public:
    using Post = std::function<void(std::function<void()>)>;

    InProcessRoomClient(InProcessRoomService& service, Post post);
    ~InProcessRoomClient() override;

    bool ConnectUsingSettings(std::string_view appVersion) override;
    void Disconnect() override;
    bool IsConnected() const override { return connected_ || offline_; }
    bool JoinLobby() override;
    bool InLobby() const override { return inLobby_; }
    std::vector<RoomInfo> RoomList() const override { return roomList_; }
    bool CreateRoom(std::string_view name, const RoomOptions& options) override;
    bool JoinRoom(std::string_view name) override;
    bool LeaveRoom(bool becomeInactive) override;
    bool InRoom() const override { return room_.has_value(); }
    std::optional<RoomInfo> CurrentRoom() const override;

    void SetOfflineMode(bool offline) override;
    bool OfflineMode() const override { return offline_; }
    void SetMessageQueueRunning(bool running) override;
    bool IsMessageQueueRunning() const override { return messagesRunning_; }

    void SetLocalPlayerName(std::string_view name) override { playerName_ = std::string(name); }
    std::string LocalPlayerName() const override { return playerName_; }

    const std::string& AppVersion() const { return appVersion_; }
    // Whether the last leave kept a claim on the room.
    bool LastLeaveWasInactive() const { return lastLeaveInactive_; }

private:
    friend class InProcessRoomService;

    void Later(std::function<void()> action);
    // A message from the room: held while dispatch is paused.
    void Deliver(std::function<void()> message);
    void ServiceRoomsChanged();
    void ServiceGone();

    InProcessRoomService* service_;
    Post post_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string appVersion_;
    std::string playerName_;
    bool connected_ = false;
    bool offline_ = false;
    bool inLobby_ = false;
    bool messagesRunning_ = true;
    bool lastLeaveInactive_ = false;
    std::optional<std::string> room_;      // name of the room the client is in
    std::optional<RoomInfo> offlineRoom_;  // the one local room of offline mode
    std::vector<RoomInfo> roomList_;
    std::vector<std::function<void()>> heldMessages_;
};

}  // namespace platform
