/*
 * Plays one player's side of the room service inside this process. Requests change the client's
 * state at once, while their outcome is told through callbacks posted with Later. Online, the
 * service holds the rooms and members, and the client keeps its room's name in room_; offline, a
 * single local room stands in and the service is not asked. lastRoom_ outlives a dropped
 * connection so that ReconnectAndRejoin can return to the room. The service pointer becomes null
 * when the service goes away first, so it is checked before use or implied by connected_.
 */
#include "platform/InProcessRoomClient.h"

#include "engine/Log.h"
#include "platform/InProcessRoomService.h"

namespace platform {

namespace {
const std::string OFFLINE_ROOM_NAME = "OfflineRoom";
}

InProcessRoomClient::InProcessRoomClient(InProcessRoomService& service, Post post)
    : service_(&service), queue_(std::move(post)) {
    service_->Attach(this);
}

InProcessRoomClient::~InProcessRoomClient() {
    queue_.Close();
    UnbindViews();
    // ServiceGone has cleared the pointer if the service went first; then there is nothing to
    // leave or detach from.
    if (!service_) return;
    if (room_ && !offline_) service_->Leave(*this, *room_, false);
    service_->Detach(this);
}

void InProcessRoomClient::ServiceGone() {
    service_ = nullptr;
    connected_ = false;
    inLobby_ = false;
    // An offline room does not depend on the service, so it survives. No callback is posted here.
    if (!offline_) room_.reset();
}

void InProcessRoomClient::SetMessageQueueRunning(bool running) {
    queue_.SetRunning(running);
}

void InProcessRoomClient::ServiceRoomsChanged() {
    if (!service_) return;
    roomList_ = service_->Rooms(appVersion_);
    // The list is copied into the action, so the listener gets the rooms as of this change even if
    // roomList_ changes before it runs.
    Later([this, list = roomList_] { Tell(RoomListUpdated, list); });
}

// True means that an answer will follow, not that the connection succeeded: an unreachable service
// or an empty version also returns true and then reports Disconnected.
bool InProcessRoomClient::ConnectUsingSettings(std::string_view appVersion) {
    if (offline_ || connected_) {
        engine::Log::Warning("ConnectUsingSettings ignored: the room client is already connected or offline");
        return false;
    }
    if (!service_ || !service_->reachable) {
        Later([this] { Tell(Disconnected, DisconnectCause::ServerUnreachable); });
        return true;
    }
    if (appVersion.empty()) {
        Later([this] { Tell(Disconnected, DisconnectCause::InvalidAppVersion); });
        return true;
    }
    appVersion_ = std::string(appVersion);
    connected_ = true;
    Later([this] { Tell(ConnectedToServer); });
    return true;
}

void InProcessRoomClient::Dropped(DisconnectCause cause) {
    if (!connected_) return;
    // Leaving as inactive, and leaving lastRoom_ alone, is what makes a later rejoin possible. It
    // must come before the reset, which clears the name passed here.
    if (room_ && service_) service_->Leave(*this, *room_, true);
    room_.reset();
    DropAllCopies();
    queue_.DropHeld();
    connected_ = false;
    inLobby_ = false;
    roomList_.clear();
    Later([this, cause] {
        Tell(ConnectionFailed, cause);
        Tell(Disconnected, cause);
    });
}

bool InProcessRoomClient::ReconnectAndRejoin() {
    // lastRoom_ is empty after Disconnect or a final LeaveRoom, so only a room that was not given
    // up can be rejoined.
    if (connected_ || offline_ || !lastRoom_) return false;
    if (!service_ || !service_->reachable) {
        Later([this] { Tell(Disconnected, DisconnectCause::ServerUnreachable); });
        return true;
    }
    connected_ = true;
    const std::string name = *lastRoom_;
    // An empty text means success; otherwise it is the reason. After a refusal the client stays
    // connected, so it can still join another room.
    std::string failure = service_->Join(*this, name);
    if (failure.empty())
        Joined();
    else
        Later([this, failure] { Tell(JoinRoomFailed, failure); });
    return true;
}

void InProcessRoomClient::Disconnect() {
    if (!connected_) return;
    if (room_ && service_) service_->Leave(*this, *room_, false);
    room_.reset();
    // A chosen disconnect gives up the room for good, unlike Dropped.
    lastRoom_.reset();
    DropAllCopies();
    connected_ = false;
    inLobby_ = false;
    roomList_.clear();
    Later([this] { Tell(Disconnected, DisconnectCause::DisconnectByClientLogic); });
}

bool InProcessRoomClient::JoinLobby() {
    if (!connected_ || room_) return false;
    inLobby_ = true;
    // No null check is needed: connected_ is set only with a service present, and ServiceGone
    // clears both.
    roomList_ = service_->Rooms(appVersion_);
    // One action makes both calls, so listeners hear that they are in the lobby before they get
    // its list.
    Later([this, list = roomList_] {
        Tell(JoinedLobby);
        Tell(RoomListUpdated, list);
    });
    return true;
}

void InProcessRoomClient::Joined() {
    // Joined first, then the room's kept objects and calls: the game pauses dispatch when it joins and
    // makes them in the room's scene.
    Later([this] { Tell(JoinedRoom); });
    if (auto* room = service_->RoomOf(*this)) service_->ReplayBuffer(*room, *this);
}

bool InProcessRoomClient::CreateRoom(std::string_view name, const RoomOptions& options) {
    if (room_) return false;
    if (offline_) {
        // Offline creation cannot fail. The room counts one player, who is always actor 1, and an
        // empty name becomes OFFLINE_ROOM_NAME.
        offlineRoom_ = RoomInfo{name.empty() ? OFFLINE_ROOM_NAME : std::string(name), 1, options.maxPlayers,
                                options.isOpen, options.isVisible};
        room_ = offlineRoom_->name;
        actor_ = 1;
        Later([this] { Tell(JoinedRoom); });
        return true;
    }
    if (!connected_ || !service_) return false;
    // The lobby is left even if the service then refuses, so JoinLobby has to be called again to
    // return to it.
    inLobby_ = false;
    std::string failure = service_->Create(*this, std::string(name), options);
    if (failure.empty()) {
        // Remembered only on success, so a refused attempt does not change which room a rejoin
        // would use.
        lastRoom_ = room_;
        Later([this] { Tell(JoinedRoom); });
    } else {
        Later([this, failure] { Tell(CreateRoomFailed, failure); });
    }
    return true;
}

bool InProcessRoomClient::JoinRoom(std::string_view name) {
    if (room_) return false;
    // Offline there are no other rooms to find, so joining any name creates it with default
    // options.
    if (offline_) return CreateRoom(name, {});
    if (!connected_ || !service_) return false;
    inLobby_ = false;
    std::string failure = service_->Join(*this, std::string(name));
    if (failure.empty()) {
        lastRoom_ = room_;
        Joined();
    } else {
        Later([this, failure] { Tell(JoinRoomFailed, failure); });
    }
    return true;
}

bool InProcessRoomClient::LeaveRoom(bool becomeInactive) {
    if (!room_) return false;
    lastLeaveInactive_ = becomeInactive;
    // An inactive leave keeps lastRoom_, so the room can still be rejoined after the connection is
    // lost.
    if (!becomeInactive) lastRoom_.reset();
    if (offline_)
        offlineRoom_.reset();
    else if (service_)
        service_->Leave(*this, *room_, becomeInactive);
    // Cleared only now, because Leave above needs the name.
    room_.reset();
    DropAllCopies();
    queue_.DropHeld();  // messages of a room left no longer concern the player
    Later([this] { Tell(LeftRoom); });
    return true;
}

std::optional<RoomInfo> InProcessRoomClient::CurrentRoom() const {
    if (!room_) return std::nullopt;
    if (offline_) return offlineRoom_;
    if (!service_) return std::nullopt;
    return service_->Info(appVersion_, *room_);
}

void InProcessRoomClient::SetLocalPlayerName(std::string_view name) {
    playerName_ = std::string(name);
    // Outside an online room the name is just kept here; inside one the service is told, since
    // PlayerName reads names from its members.
    if (room_ && !offline_ && service_) service_->Republish(*this);
}

void InProcessRoomClient::SetLocalPlayerProperty(std::string_view key, RpcValue value) {
    properties_.insert_or_assign(std::string(key), std::move(value));
    if (room_ && !offline_ && service_) service_->Republish(*this);
}

std::optional<std::string> InProcessRoomClient::PlayerName(int actorNumber) const {
    if (!room_) return std::nullopt;
    // Without the service only the local player is known, so any other actor number gives nothing.
    if (offline_ || !service_) return actorNumber == actor_ ? std::optional(playerName_) : std::nullopt;
    const auto* member = service_->MemberOf(*this, actorNumber);
    return member ? std::optional(member->name) : std::nullopt;
}

std::optional<RpcValue> InProcessRoomClient::PlayerProperty(int actorNumber, std::string_view key) const {
    if (!room_) return std::nullopt;
    const std::map<std::string, RpcValue, std::less<>>* properties = nullptr;
    if (offline_ || !service_) {
        // The local player's own map answers here; online, even the local player's properties are
        // read from the service's member.
        if (actorNumber == actor_) properties = &properties_;
    } else if (const auto* member = service_->MemberOf(*this, actorNumber)) {
        properties = &member->properties;
    }
    if (!properties) return std::nullopt;
    const auto it = properties->find(key);
    return it == properties->end() ? std::nullopt : std::optional(it->second);
}

void InProcessRoomClient::SetOfflineMode(bool offline) {
    if (offline == offline_) return;
    if (offline) {
        // Disconnect posts its callback first, so Disconnected is queued ahead of the
        // ConnectedToServer that announces offline mode.
        if (connected_) Disconnect();
        offline_ = true;
        Later([this] { Tell(ConnectedToServer); });
        return;
    }
    // Must run while offline_ is still true, so that LeaveRoom clears the local room instead of
    // asking the service about it. Afterwards the client is unconnected until ConnectUsingSettings
    // is called.
    if (room_) LeaveRoom(false);
    offline_ = false;
}

}  // namespace platform
