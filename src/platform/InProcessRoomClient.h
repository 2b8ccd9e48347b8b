#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "platform/RoomClient.h"
#include "platform/RoomMessageQueue.h"
#include "platform/RoomViewTable.h"

namespace platform {

class InProcessRoomService;
class RoomView;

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
    bool IsMessageQueueRunning() const override { return queue_.Running(); }

    void SetLocalPlayerName(std::string_view name) override;
    std::string LocalPlayerName() const override { return playerName_; }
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
    // This client's copy of a networked object, or null.
    RoomView* FindView(int viewId) const;

    const std::string& AppVersion() const { return appVersion_; }
    // Another client of the same service, posting the same way (another player of this process).
    std::unique_ptr<InProcessRoomClient> MakePeer() const {
        return service_ ? std::make_unique<InProcessRoomClient>(*service_, queue_.Poster()) : nullptr;
    }
    // Whether the last leave kept a claim on the room.
    bool LastLeaveWasInactive() const { return lastLeaveInactive_; }

private:
    friend class InProcessRoomService;

    void Later(std::function<void()> action) { queue_.Later(std::move(action)); }
    // A message from the room: held while dispatch is paused.
    void Deliver(std::function<void()> message) { queue_.Deliver(std::move(message)); }
    void Joined();
    void ServiceRoomsChanged();
    void ServiceGone();
    // The service dropped this client's connection (InProcessRoomService::Drop).
    void Dropped(DisconnectCause cause);
    // Networked objects (InProcessRoomNetwork.cpp).
    RoomView* MakeCopy(int viewId, int owner, const std::string& templateName,
                       const engine::Vector3& position, const engine::Quaternion& rotation);
    void ReceiveRpc(int viewId, const RpcCall& call);
    void DropCopy(int viewId);
    void DropAllCopies();
    void UnbindViews();

    InProcessRoomService* service_;
    RoomMessageQueue queue_;
    std::string appVersion_;
    std::string playerName_;
    std::map<std::string, RpcValue, std::less<>> properties_;
    bool connected_ = false;
    bool offline_ = false;
    bool inLobby_ = false;
    bool lastLeaveInactive_ = false;
    std::optional<std::string> room_;      // name of the room the client is in
    std::optional<std::string> lastRoom_;  // the room a lost connection may rejoin
    std::optional<RoomInfo> offlineRoom_;  // the one local room of offline mode
    std::vector<RoomInfo> roomList_;
    int actor_ = 0;  // number in the current room
    int nextOfflineView_ = 1;
    RoomViewTable views_;
};

}  // namespace platform
