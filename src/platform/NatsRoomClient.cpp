#include "platform/NatsRoomClient.h"

#include <charconv>
#include <cstdio>

#include "engine/Log.h"

namespace platform {

namespace {

const std::string OFFLINE_ROOM_NAME = "OfflineRoom";
constexpr std::size_t MAX_FIELDS = 80;
constexpr std::size_t MAX_NAME = 128;
constexpr std::size_t MAX_KEY = 64;
constexpr std::size_t MAX_TEXT = 1024;
constexpr std::size_t MAX_PROPERTIES = 32;

std::string Hex(std::string_view text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "_" : out;
}

std::optional<int> Int(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string EncodeValue(const RpcValue& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) return "i" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) {
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return "f" + std::string(buffer, error == std::errc{} ? end : buffer);
    }
    if (auto* b = std::get_if<bool>(&value)) return *b ? "b1" : "b0";
    return "s" + std::get<std::string>(value);
}

std::optional<RpcValue> DecodeValue(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view rest = text.substr(1);
    switch (text[0]) {
        case 'i': {
            if (auto i = Int(rest)) return RpcValue{static_cast<std::int32_t>(*i)};
            return std::nullopt;
        }
        case 'f': {
            float f = 0;
            auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), f);
            if (error != std::errc{} || end != rest.data() + rest.size() || rest.empty()) return std::nullopt;
            return RpcValue{f};
        }
        case 'b':
            if (rest == "0" || rest == "1") return RpcValue{rest == "1"};
            return std::nullopt;
        case 's':
            if (rest.size() > MAX_TEXT) return std::nullopt;
            return RpcValue{std::string(rest)};
        default:
            return std::nullopt;
    }
}

void Refuse(const std::string& why) {
    engine::Log::Warning("Room message from a peer refused: " + why);
}

}  // namespace

std::string NatsRoomClient::Pack(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& field : fields) out += std::to_string(field.size()) + ":" + field;
    return out;
}

std::optional<std::vector<std::string>> NatsRoomClient::Unpack(std::string_view payload) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < payload.size()) {
        if (fields.size() >= MAX_FIELDS) return std::nullopt;
        std::size_t colon = payload.find(':', pos);
        if (colon == std::string_view::npos || colon == pos || colon - pos > 7) return std::nullopt;
        auto size = Int(payload.substr(pos, colon - pos));
        if (!size || *size < 0 || static_cast<std::size_t>(*size) > payload.size() - colon - 1)
            return std::nullopt;
        fields.emplace_back(payload.substr(colon + 1, static_cast<std::size_t>(*size)));
        pos = colon + 1 + static_cast<std::size_t>(*size);
    }
    if (fields.empty()) return std::nullopt;
    return fields;
}

NatsRoomClient::NatsRoomClient(std::string url, Post post) : url_(std::move(url)), post_(std::move(post)) {}

NatsRoomClient::~NatsRoomClient() {
    *alive_ = false;
    if (connected_ && room_) {
        PublishMe("bye");
        Announce(members_.empty());
    }
    if (connection_) connection_->Close();
}

void NatsRoomClient::Later(std::function<void()> action) {
    post_([alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void NatsRoomClient::Deliver(std::function<void()> message) {
    if (messagesRunning_)
        Later(std::move(message));
    else
        held_.push_back(std::move(message));
}

void NatsRoomClient::SetMessageQueueRunning(bool running) {
    messagesRunning_ = running;
    if (!running) return;
    auto held = std::move(held_);
    held_.clear();
    for (auto& message : held) Later(std::move(message));
}

std::string NatsRoomClient::Subject(std::string_view what) const {
    return "kestrune." + Hex(appVersion_) + "." + std::string(what);
}

bool NatsRoomClient::ConnectUsingSettings(std::string_view appVersion) {
    if (offline_ || connected_) {
        engine::Log::Warning("ConnectUsingSettings ignored: the room client is already connected or offline");
        return false;
    }
    if (appVersion.empty()) {
        Later([this] { Tell(Disconnected, DisconnectCause::InvalidAppVersion); });
        return true;
    }
    appVersion_ = std::string(appVersion);
    connection_ = std::make_unique<NatsConnection>(post_);
    if (!connection_->Connect(url_) || connection_->ClientId() <= 0 || connection_->ClientId() > 1000000000) {
        connection_.reset();
        Later([this] { Tell(Disconnected, DisconnectCause::ServerUnreachable); });
        return true;
    }
    actor_ = static_cast<int>(connection_->ClientId());
    connection_->Closed = [this](const std::string& why) { Lost(why); };
    connection_->Subscribe(Subject("lobby"),
                           [this](const std::string&, const std::string& p) { OnLobby(p); });
    connected_ = true;
    Later([this] { Tell(ConnectedToServer); });
    return true;
}

void NatsRoomClient::Lost(const std::string& why) {
    if (!connected_) return;
    engine::Log::Warning("Room server connection lost: " + why);
    connected_ = false;
    inLobby_ = false;
    room_.reset();
    members_.clear();
    rooms_.clear();
    held_.clear();
    roomSid_ = 0;
    Later([this] {
        Tell(ConnectionFailed, DisconnectCause::ServerTimeout);
        Tell(Disconnected, DisconnectCause::ServerTimeout);
    });
}

void NatsRoomClient::Disconnect() {
    if (!connected_) return;
    if (room_) LeaveRoom(false);
    lastRoom_.reset();
    connection_->Close();
    connected_ = false;
    inLobby_ = false;
    rooms_.clear();
    Later([this] { Tell(Disconnected, DisconnectCause::DisconnectByClientLogic); });
}

bool NatsRoomClient::ReconnectAndRejoin() {
    if (connected_ || offline_ || !lastRoom_) return false;
    const std::string name = *lastRoom_;
    connection_ = std::make_unique<NatsConnection>(post_);
    if (!connection_->Connect(url_) || connection_->ClientId() <= 0 || connection_->ClientId() > 1000000000) {
        connection_.reset();
        Later([this] { Tell(Disconnected, DisconnectCause::ServerUnreachable); });
        return true;
    }
    actor_ = static_cast<int>(connection_->ClientId());
    connection_->Closed = [this](const std::string& why) { Lost(why); };
    connection_->Subscribe(Subject("lobby"),
                           [this](const std::string&, const std::string& p) { OnLobby(p); });
    connected_ = true;
    Enter(name, nullptr);
    return true;
}

std::vector<RoomInfo> NatsRoomClient::RoomList() const {
    std::vector<RoomInfo> list;
    for (const auto& [name, room] : rooms_) {
        if (room.info.isVisible) list.push_back(room.info);
    }
    return list;
}

bool NatsRoomClient::JoinLobby() {
    if (!connected_ || room_) return false;
    inLobby_ = true;
    connection_->Publish(Subject("lobby"), Pack({"ask"}));
    Later([this] {
        Tell(JoinedLobby);
        Tell(RoomListUpdated, RoomList());
    });
    return true;
}

void NatsRoomClient::OnLobby(const std::string& payload) {
    auto fields = Unpack(payload);
    if (!fields) return Refuse("a lobby message is malformed");
    const std::vector<std::string>& f = *fields;
    if (f[0] == "ask") {
        if (room_ && !offline_) Announce();
        return;
    }
    if (f[0] == "room" && f.size() == 7) {
        auto count = Int(f[2]);
        auto max = Int(f[3]);
        auto from = Int(f[6]);
        if (f[1].empty() || f[1].size() > MAX_NAME || !count || *count < 0 || !max || *max < 0 || !from ||
            (f[4] != "0" && f[4] != "1") || (f[5] != "0" && f[5] != "1")) {
            return Refuse("a room announcement has a bad field");
        }
        rooms_[f[1]] = Announced{RoomInfo{f[1], *count, *max, f[4] == "1", f[5] == "1"}, *from};
    } else if (f[0] == "gone" && f.size() == 3) {
        auto it = rooms_.find(f[1]);
        if (it == rooms_.end()) return;
        rooms_.erase(it);
    } else {
        return Refuse("an unknown lobby message");
    }
    if (inLobby_) Later([this] { Tell(RoomListUpdated, RoomList()); });
}

void NatsRoomClient::Announce(bool gone) {
    if (!room_ || !connection_) return;
    if (gone) {
        connection_->Publish(Subject("lobby"), Pack({"gone", *room_, std::to_string(actor_)}));
        return;
    }
    connection_->Publish(
        Subject("lobby"),
        Pack({"room", *room_, std::to_string(members_.size() + 1), std::to_string(roomOptions_.maxPlayers),
              roomOptions_.isOpen ? "1" : "0", roomOptions_.isVisible ? "1" : "0", std::to_string(actor_)}));
}

void NatsRoomClient::PublishMe(const std::string& verb) {
    if (!room_ || !connection_) return;
    std::vector<std::string> fields = {verb, std::to_string(actor_)};
    if (verb != "bye") {
        fields.push_back(me_.name);
        for (const auto& [key, value] : me_.properties) {
            fields.push_back(key);
            fields.push_back(EncodeValue(value));
        }
    }
    connection_->Publish(Subject("room." + Hex(*room_)), Pack(fields));
}

bool NatsRoomClient::Enter(const std::string& name, const RoomOptions* options) {
    inLobby_ = false;
    if (options) {
        roomOptions_ = *options;
    } else {
        auto it = rooms_.find(name);
        roomOptions_ = it == rooms_.end() ? RoomOptions{}
                                          : RoomOptions{it->second.info.maxPlayers, it->second.info.isVisible,
                                                        it->second.info.isOpen};
    }
    room_ = name;
    lastRoom_ = name;
    members_.clear();
    roomSid_ = connection_->Subscribe(Subject("room." + Hex(name)),
                                      [this](const std::string&, const std::string& p) { OnRoom(p); });
    connection_->Flush();  // subscribed before saying hello, so every answer arrives
    PublishMe("hello");
    Announce();
    Later([this] { Tell(JoinedRoom); });
    return true;
}

bool NatsRoomClient::CreateRoom(std::string_view name, const RoomOptions& options) {
    if (room_) return false;
    if (offline_) {
        room_ = name.empty() ? OFFLINE_ROOM_NAME : std::string(name);
        roomOptions_ = options;
        actor_ = 1;
        members_.clear();
        Later([this] { Tell(JoinedRoom); });
        return true;
    }
    if (!connected_) return false;
    const std::string roomName(name);
    if (roomName.empty() || roomName.size() > MAX_NAME) {
        Later([this] { Tell(CreateRoomFailed, std::string("a room name is 1 to 128 bytes")); });
        return true;
    }
    if (rooms_.count(roomName)) {
        Later([this, roomName] { Tell(CreateRoomFailed, "a room named '" + roomName + "' exists"); });
        return true;
    }
    return Enter(roomName, &options);
}

bool NatsRoomClient::JoinRoom(std::string_view name) {
    if (room_) return false;
    if (offline_) return CreateRoom(name, {});
    if (!connected_) return false;
    const std::string roomName(name);
    auto it = rooms_.find(roomName);
    std::string failure;
    if (it == rooms_.end())
        failure = "no room named '" + roomName + "'";
    else if (!it->second.info.isOpen)
        failure = "the room '" + roomName + "' is closed";
    else if (it->second.info.maxPlayers > 0 && it->second.info.playerCount >= it->second.info.maxPlayers)
        failure = "the room '" + roomName + "' is full";
    if (!failure.empty()) {
        Later([this, failure] { Tell(JoinRoomFailed, failure); });
        return true;
    }
    return Enter(roomName, nullptr);
}

bool NatsRoomClient::LeaveRoom(bool becomeInactive) {
    if (!room_) return false;
    if (!becomeInactive) lastRoom_.reset();
    if (!offline_ && connected_) {
        PublishMe("bye");
        Announce(members_.empty());
        connection_->Unsubscribe(roomSid_);
    }
    roomSid_ = 0;
    room_.reset();
    members_.clear();
    held_.clear();
    Later([this] { Tell(LeftRoom); });
    return true;
}

void NatsRoomClient::OnRoom(const std::string& payload) {
    if (!room_) return;
    auto fields = Unpack(payload);
    if (!fields || fields->size() < 2) return Refuse("a room message is malformed");
    const std::vector<std::string>& f = *fields;
    auto actor = Int(f[1]);
    if (!actor || *actor <= 0) return Refuse("a room message has a bad player number");
    if (*actor == actor_) return;  // our own, echoed back
    if (f[0] == "bye" && f.size() == 2) {
        auto it = members_.find(*actor);
        if (it == members_.end()) return;
        std::string name = it->second.name;
        members_.erase(it);
        Deliver([this, name] { Tell(PlayerLeftRoom, name); });
        return;
    }
    if ((f[0] != "hello" && f[0] != "here" && f[0] != "state") || f.size() < 3 || f.size() % 2 != 1) {
        return Refuse("an unknown room message");
    }
    if (f[2].size() > MAX_KEY) return Refuse("a nickname over " + std::to_string(MAX_KEY) + " bytes");
    if ((f.size() - 3) / 2 > MAX_PROPERTIES)
        return Refuse("more than " + std::to_string(MAX_PROPERTIES) + " properties");
    Member member{f[2], {}};
    for (std::size_t i = 3; i + 1 < f.size(); i += 2) {
        auto value = DecodeValue(f[i + 1]);
        if (f[i].empty() || f[i].size() > MAX_KEY || !value)
            return Refuse("a player property '" + f[i].substr(0, MAX_KEY) + "' is malformed");
        member.properties.insert_or_assign(f[i], std::move(*value));
    }
    const bool isNew = members_.count(*actor) == 0;
    members_[*actor] = std::move(member);
    if (f[0] == "hello") {
        PublishMe("here");
        Announce();
    }
    if (isNew && f[0] == "hello") {
        Deliver([this, name = f[2]] { Tell(PlayerEnteredRoom, name); });
    }
}

std::optional<RoomInfo> NatsRoomClient::CurrentRoom() const {
    if (!room_) return std::nullopt;
    return RoomInfo{*room_, static_cast<int>(members_.size()) + 1, roomOptions_.maxPlayers,
                    roomOptions_.isOpen, roomOptions_.isVisible};
}

void NatsRoomClient::SetLocalPlayerName(std::string_view name) {
    me_.name = std::string(name);
    if (room_ && !offline_ && connected_) PublishMe("state");
}

void NatsRoomClient::SetLocalPlayerProperty(std::string_view key, RpcValue value) {
    me_.properties.insert_or_assign(std::string(key), std::move(value));
    if (room_ && !offline_ && connected_) PublishMe("state");
}

std::optional<std::string> NatsRoomClient::PlayerName(int actorNumber) const {
    if (!room_) return std::nullopt;
    if (actorNumber == actor_) return me_.name;
    auto it = members_.find(actorNumber);
    return it == members_.end() ? std::nullopt : std::optional(it->second.name);
}

std::optional<RpcValue> NatsRoomClient::PlayerProperty(int actorNumber, std::string_view key) const {
    if (!room_) return std::nullopt;
    const Member* member = nullptr;
    if (actorNumber == actor_) {
        member = &me_;
    } else if (auto it = members_.find(actorNumber); it != members_.end()) {
        member = &it->second;
    }
    if (!member) return std::nullopt;
    auto it = member->properties.find(key);
    return it == member->properties.end() ? std::nullopt : std::optional(it->second);
}

void NatsRoomClient::SetOfflineMode(bool offline) {
    if (offline == offline_) return;
    if (offline) {
        if (connected_) Disconnect();
        offline_ = true;
        Later([this] { Tell(ConnectedToServer); });
        return;
    }
    if (room_) LeaveRoom(false);
    offline_ = false;
}

engine::GameObject* NatsRoomClient::Instantiate(std::string_view templateName, const engine::Vector3&,
                                                const engine::Quaternion&, int) {
    engine::Log::Error("Network instantiate of '" + std::string(templateName) +
                       "' refused: networked objects are not carried over the room server");
    return nullptr;
}

bool NatsRoomClient::Destroy(engine::GameObject*) {
    engine::Log::Error("Network destroy refused: networked objects are not carried over the room server");
    return false;
}

bool NatsRoomClient::SendRpc(int viewId, std::string_view method, RpcTarget, std::vector<RpcValue>) {
    engine::Log::Error("Remote call '" + std::string(method) + "' on view " + std::to_string(viewId) +
                       " refused: calls are not carried over the room server");
    return false;
}

bool NatsRoomClient::SendRpcTo(int viewId, std::string_view method, int, std::vector<RpcValue>) {
    return SendRpc(viewId, method, RpcTarget::All, {});
}

}  // namespace platform
