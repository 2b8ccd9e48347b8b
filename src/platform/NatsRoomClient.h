#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Object.h"
#include "platform/NatsConnection.h"
#include "platform/RoomClient.h"
#include "platform/RoomMessageQueue.h"
#include "platform/RoomViewTable.h"

namespace platform {

class RoomView;

// A room client over a room server. The server keeps what outlives a message in its stream store:
// room records in a key-value bucket, each member's presence in another whose entries expire unless a
// heartbeat renews them (so a crashed member's room leaves the list), and the buffered calls and
// networked objects of each room in a stream that a player who joins replays. The lobby subject tells
// of changes, the room's subject carries each member's hello, nickname, properties, calls and leaving,
// and a subject per player the calls to that player. A member's number is the one the server gave its
// connection. Everything a peer sends and everything the server answers is checked and refused with a
// message when malformed.
class NatsRoomClient final : public RoomClient {
public:
    using Post = NatsConnection::Post;

    static constexpr int kDefaultPresenceSeconds = 15;

    // A member not heard from for presenceSeconds counts as gone; heartbeats come three times as often.
    NatsRoomClient(std::string url, Post post, int presenceSeconds = kDefaultPresenceSeconds);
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
    bool IsMessageQueueRunning() const override { return queue_.Running(); }

    void SetLocalPlayerName(std::string_view name) override;
    std::string LocalPlayerName() const override { return me_.name; }
    void SetLocalPlayerProperty(std::string_view key, RpcValue value) override;
    std::optional<std::string> PlayerName(int actorNumber) const override;
    // The server's connection numbers, which grow with every connection it ever took.
    std::vector<int> PlayerNumbers() const override;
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

    // Fields of a peer's message: each "<length>:<bytes>"; none for anything malformed.
    static std::string Pack(const std::vector<std::string>& fields);
    static std::optional<std::vector<std::string>> Unpack(std::string_view payload);

private:
    struct Member {
        std::string name;
        std::map<std::string, RpcValue, std::less<>> properties;
    };
    // A buffered message of the room, checked: what a joiner replays.
    struct Buffered {
        std::string verb;  // "make", "call", "drop" or "bye"
        int actor = 0;
        long long count = 0;  // the sender's own count of buffered messages
        int viewId = 0;
        std::string name;  // the template made or the method called
        engine::Vector3 position{0, 0, 0};
        engine::Quaternion rotation{1, 0, 0, 0};
        std::vector<RpcValue> args;
    };

    void Later(std::function<void()> action) { queue_.Later(std::move(action)); }
    void Deliver(std::function<void()> message) { queue_.Deliver(std::move(message)); }
    bool Open();
    bool SetUpStore();
    std::optional<std::string> Api(const std::string& subject, const std::string& body,
                                   const std::string& what, bool missingIsFine = false);
    bool Put(const std::string& subject, const std::string& value);
    bool Purge(const std::string& stream, const std::string& subject);
    bool LookUp();
    void Enter(const std::string& name, const RoomOptions* options);
    void Replay();
    void LeaveServerRoom(bool forGood);
    void NotifyLobby();
    void PublishMe(const std::string& verb);
    void PublishBuffered(std::vector<std::string> fields);
    void OnLobby(const std::string& payload);
    void OnRoom(const std::string& payload);
    void OnBuffered(const std::string& payload);
    void OnCall(const std::vector<std::string>& fields);
    std::optional<Buffered> ParseBuffered(const std::vector<std::string>& fields) const;
    void Apply(const Buffered& message);
    bool KnownPeer(int actor) const;
    void MemberGone(int actor);
    void Lost(const std::string& why);
    void StartBeat();
    void StopBeat();
    void Beat();
    std::string Subject(std::string_view what) const;
    std::string RoomSubject(std::string_view what) const;
    std::string RoomKey() const;
    std::string PresenceKey() const;
    // Networked objects.
    RoomView* MakeCopy(int viewId, int owner, const std::string& templateName,
                       const engine::Vector3& position, const engine::Quaternion& rotation);
    void DropCopy(int viewId);
    void DropCopiesOf(int owner);
    void DropAllCopies();

    std::string url_;
    RoomMessageQueue queue_;
    int presenceMs_;
    std::unique_ptr<NatsConnection> connection_;
    std::string appVersion_;
    bool connected_ = false;
    bool offline_ = false;
    bool inLobby_ = false;
    int actor_ = 0;
    Member me_;
    std::optional<std::string> room_;
    std::optional<std::string> lastRoom_;
    RoomOptions roomOptions_;
    std::map<int, Member> members_;                  // the others in the room
    std::map<std::string, RoomInfo> rooms_;          // the rooms with someone present, as last looked up
    std::map<std::string, std::set<int>> presence_;  // who is present in each room, as last looked up
    std::map<int, long long> replayed_;              // per sender, the last buffered message replayed
    long long buffered_ = 0;                         // this client's buffered messages sent
    int nextView_ = 1;
    RoomViewTable views_;
    std::vector<int> roomSids_;
    std::thread beat_;
    std::mutex beatMutex_;
    std::condition_variable beatWake_;
    bool beatStop_ = false;
};

}  // namespace platform
