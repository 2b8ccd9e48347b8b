/*
 * Keeps multiplayer rooms on a NATS server: room records, presence records and kept messages live
 * in three JetStream streams, while live traffic goes over plain subjects. Opening a connection
 * sets up the streams, takes the player's number from the server's client id and starts a thread
 * that regularly queues a beat. Entering a room subscribes first, then records presence, replays
 * the kept messages and says hello. Incoming payloads are unpacked and checked before they change
 * the member list or the networked objects, and most results reach the game as queued events. Many
 * helpers build their subjects from the current room, so it must stay set until leaving is
 * finished. In offline mode the same calls work on a local room and nothing is sent.
 */
#include "platform/NatsRoomClient.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "platform/Base64.h"
#include "platform/RoomTransformView.h"
#include "platform/RoomView.h"

namespace platform {

namespace {

const std::string OFFLINE_ROOM_NAME = "OfflineRoom";
// Must leave room for the largest message a receiver accepts: a hello with 32 properties has 3 + 2
// * 32 = 67 fields, while a call with 16 arguments has 20, or 21 when it is buffered.
constexpr std::size_t MAX_FIELDS = 80;
// Counted in bytes before hex encoding, so a room name takes up to 256 characters in a subject.
constexpr std::size_t MAX_NAME = 128;
constexpr std::size_t MAX_KEY = 64;
// Bounds a string value without its type letter, so an encoded string may be one byte longer.
constexpr std::size_t MAX_TEXT = 1024;
constexpr std::size_t MAX_PROPERTIES = 32;
constexpr std::size_t MAX_ARGS = 16;
// View ids are unique per room: the owner's number, then a count of that owner's objects.
constexpr int VIEWS_PER_ACTOR = 1000;
// A room's replay reads at most this many buffered messages.
constexpr int MAX_REPLAY = 20000;

const std::string ROOMS_BUCKET = "KESTRUNE_ROOMS";
const std::string PRESENCE_BUCKET = "KESTRUNE_PRESENCE";
const std::string BUFFER_STREAM = "KESTRUNE_BUFFER";
// The server's answer when a stream exists with other settings (another game set it up first).
constexpr int STREAM_IN_USE = 10058;

// The inverse of Hex, so "4a6f" gives "Jo" and "_" gives the empty string. Upper-case digits are
// refused along with odd lengths, which leaves each name a single spelling in a key.
std::optional<std::string> Unhex(std::string_view text) {
    if (text == "_") return std::string();
    if (text.empty() || text.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// Whether the sender runs the call on its own copy too, which SendRpc does directly rather than
// waiting for the server's echo.
bool ToSelf(RpcTarget target) {
    return target == RpcTarget::All || target == RpcTarget::AllBuffered;
}
// Whether the call must be kept in the buffer stream for players who join later.
bool IsBuffered(RpcTarget target) {
    return target == RpcTarget::AllBuffered || target == RpcTarget::OthersBuffered;
}

// Makes any bytes fit in one subject token: dots, spaces and wildcards in a room name or version
// would otherwise split or break the subject. "Jo" becomes "4a6f"; empty text becomes "_", as a
// token cannot be empty. The loop variable is unsigned so that bytes above 127 index the digit
// table correctly.
std::string Hex(std::string_view text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "_" : out;
}

// Succeeds only if the whole text is one number that fits: "12x", " 12", "+12" and empty text all
// give none.
std::optional<long long> Long(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Follows the same strict rules as Long, with the range of an int.
std::optional<int> Int(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Writes one type letter and then the value: 7 is "i7", true is "b1", "hi" is "shi". Floats use
// the shortest text that reads back as the same number. An infinity or NaN is encoded as well, but
// DecodeValue refuses it.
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

// Reads what EncodeValue writes and gives none for an unknown letter, trailing characters, a
// number out of range or a string over MAX_TEXT.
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
            // from_chars also accepts "inf" and "nan", hence the separate check that the number is
            // finite.
            if (error != std::errc{} || end != rest.data() + rest.size() || rest.empty() || !std::isfinite(f))
                return std::nullopt;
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

// Logs and drops a single message; the connection and the room go on. It returns nothing so that
// handlers can write "return Refuse(...)" to stop.
void Refuse(const std::string& why) {
    engine::Log::Warning("Room message from a peer refused: " + why);
}

}  // namespace

// Puts each field's length in front of it: {"bye", "7"} becomes "3:bye1:7". Fields need no
// escaping and may hold any byte, colons included.
std::string NatsRoomClient::Pack(const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& field : fields) out += std::to_string(field.size()) + ":" + field;
    return out;
}

// Splits what Pack joined, or gives none if anything does not add up; there is no partial result.
// An empty payload is refused too, so callers may read field 0 without checking.
std::optional<std::vector<std::string>> NatsRoomClient::Unpack(std::string_view payload) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < payload.size()) {
        if (fields.size() >= MAX_FIELDS) return std::nullopt;
        std::size_t colon = payload.find(':', pos);
        // A length has one to seven digits; a missing colon or a longer run of characters is
        // refused before it is read as a number.
        if (colon == std::string_view::npos || colon == pos || colon - pos > 7) return std::nullopt;
        auto size = Int(payload.substr(pos, colon - pos));
        // The length is compared with the bytes left after the colon. The subtraction cannot wrap,
        // as the colon was found inside the payload.
        if (!size || *size < 0 || static_cast<std::size_t>(*size) > payload.size() - colon - 1)
            return std::nullopt;
        fields.emplace_back(payload.substr(colon + 1, static_cast<std::size_t>(*size)));
        pos = colon + 1 + static_cast<std::size_t>(*size);
    }
    if (fields.empty()) return std::nullopt;
    return fields;
}

// Opens no connection yet. A presence time below one second is raised to one, so 0 gives 1000 ms.
NatsRoomClient::NatsRoomClient(std::string url, Post post, int presenceSeconds)
    : url_(std::move(url)), queue_(std::move(post)), presenceMs_(std::max(1, presenceSeconds) * 1000) {}

// The beat thread is joined before the members it uses are destroyed, and the goodbye goes out
// while the connection is still open.
NatsRoomClient::~NatsRoomClient() {
    queue_.Close();
    StopBeat();
    if (connected_ && room_) LeaveServerRoom(true);
    views_.UnbindAll();
    if (connection_) connection_->Close();
}

void NatsRoomClient::SetMessageQueueRunning(bool running) {
    queue_.SetRunning(running);
}

// The version is part of each subject, so players with different versions share neither lobby nor
// rooms. Version "1.0" gives "kestrune.312e30.lobby".
std::string NatsRoomClient::Subject(std::string_view what) const {
    return "kestrune." + Hex(appVersion_) + "." + std::string(what);
}

// Needs room_ to be set. For version "1.0" and the room "Jo", "buf" gives
// "kestrune.312e30.buf.4a6f", which has the four tokens the buffer stream listens for with
// "kestrune.*.buf.*".
std::string NatsRoomClient::RoomSubject(std::string_view what) const {
    return Subject(std::string(what) + "." + Hex(*room_));
}

// The key of the room's settings record. LookUp builds the same text for other rooms, so the two
// must change together.
std::string NatsRoomClient::RoomKey() const {
    return "$KV." + ROOMS_BUCKET + "." + Hex(appVersion_) + "." + Hex(*room_);
}

// Ends in the player's number, so every member has a record of their own. LookUp takes the room
// and the player from the key alone; the stored value is not read.
std::string NatsRoomClient::PresenceKey() const {
    return "$KV." + PRESENCE_BUCKET + "." + Hex(appVersion_) + "." + Hex(*room_) + "." +
           std::to_string(actor_);
}

// ---- The server's store ---------------------------------------------------------------------------

std::optional<std::string> NatsRoomClient::Api(const std::string& subject, const std::string& body,
                                               const std::string& what, bool missingIsFine) {
    // Returns the raw answer only after it has parsed as a JSON object without an "error" member.
    // Callers parse it again and can therefore skip those checks.
    if (!connection_) return std::nullopt;
    auto answer = connection_->Request(subject, body);
    if (!answer) {
        engine::Log::Warning("Room server did not answer " + what);
        return std::nullopt;
    }
    const nlohmann::json reply = nlohmann::json::parse(*answer, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        engine::Log::Warning("Room server answer to " + what + " refused: it is not a JSON object");
        return std::nullopt;
    }
    if (auto error = reply.find("error"); error != reply.end()) {
        // A 404 is an expected answer for some callers: the end of a replay, or a room whose
        // record has just been cleared. With missingIsFine it gives none without a warning.
        const bool missing = error->is_object() && error->value("code", 0) == 404;
        if (!(missing && missingIsFine)) {
            const std::string text =
                error->is_object() && error->contains("description") && (*error)["description"].is_string()
                    ? (*error)["description"].get<std::string>()
                    : std::string("an unreadable error");
            engine::Log::Warning("Room server refused " + what + ": " + text.substr(0, 200));
        }
        return std::nullopt;
    }
    return answer;
}

// Asks the server to create the three streams and stops at the first failure, as rooms need all of
// them. Asking again with the same settings succeeds in JetStream, so each client may do this on
// connecting.
bool NatsRoomClient::SetUpStore() {
    using nlohmann::json;
    // One message per subject makes the first two streams behave as key-value buckets: a new
    // record replaces the old one under its key. The age limit is in nanoseconds, so 1000 ms
    // becomes 1000000000. The buffer stream has no such limit per subject, since a room's whole
    // sequence of messages must be kept.
    const json streams[] = {
        {{"name", "KV_" + ROOMS_BUCKET},
         {"subjects", {"$KV." + ROOMS_BUCKET + ".>"}},
         {"storage", "file"},
         {"max_msgs_per_subject", 1},
         {"allow_rollup_hdrs", true},
         {"deny_delete", true}},
        // Presence entries expire: a member who stops renewing theirs is gone.
        {{"name", "KV_" + PRESENCE_BUCKET},
         {"subjects", {"$KV." + PRESENCE_BUCKET + ".>"}},
         {"storage", "memory"},
         {"max_msgs_per_subject", 1},
         {"max_age", static_cast<long long>(presenceMs_) * 1000000},
         {"allow_rollup_hdrs", true},
         {"deny_delete", true}},
        {{"name", BUFFER_STREAM}, {"subjects", {"kestrune.*.buf.*"}}, {"storage", "file"}},
    };
    for (const json& config : streams) {
        const std::string name = config["name"];
        auto answer = connection_->Request("$JS.API.STREAM.CREATE." + name, config.dump());
        if (!answer) {
            engine::Log::Error("Room server at " + url_ +
                               " keeps no rooms: it did not answer for the stream " + name +
                               " (is it run with JetStream?)");
            return false;
        }
        const json reply = json::parse(*answer, nullptr, false);
        if (!reply.is_object()) {
            engine::Log::Error("Room server answer for the stream " + name + " refused: not a JSON object");
            return false;
        }
        if (auto error = reply.find("error"); error != reply.end()) {
            // The stream exists with other settings and is used as it is. The presence expiry in
            // force is then the stream's own, not the one computed above.
            if (error->is_object() && error->value("err_code", 0) == STREAM_IN_USE) {
                engine::Log::Info("Room server stream " + name + " is kept with the settings it already has");
                continue;
            }
            engine::Log::Error("Room server at " + url_ + " refused the stream " + name + ": " +
                               (error->is_object() ? error->value("description", std::string("?")) : "?"));
            return false;
        }
    }
    return true;
}

// Publishes to a subject that a stream stores and waits for the acknowledgement. True means that
// the server kept the record.
bool NatsRoomClient::Put(const std::string& subject, const std::string& value) {
    auto answer = Api(subject, value, "a record of the room " + (room_ ? *room_ : std::string()));
    if (!answer) return false;
    const nlohmann::json reply = nlohmann::json::parse(*answer, nullptr, false);
    // The sequence number is the proof of storage; an answer without one does not count as
    // success.
    if (!reply.contains("seq") || !reply["seq"].is_number_unsigned()) {
        engine::Log::Warning("Room server answer to a record refused: it has no sequence number");
        return false;
    }
    return true;
}

// Clears only the messages on the given subject and leaves the rest of the stream alone, so one
// room's buffer can go while others keep theirs.
bool NatsRoomClient::Purge(const std::string& stream, const std::string& subject) {
    return Api("$JS.API.STREAM.PURGE." + stream, nlohmann::json{{"filter", subject}}.dump(),
               "clearing " + subject.substr(0, 80))
        .has_value();
}

// Rebuilds rooms_ and presence_ from the server. Both are filled in local maps and replaced
// together at the end, so a failed lookup returns false and leaves the previous picture intact.
// Pointers and references into either map do not outlive a successful call.
bool NatsRoomClient::LookUp() {
    using nlohmann::json;
    // Limits the answer to this version's presence keys. The stream's subject list is enough to
    // know who is where, without fetching the records.
    const std::string prefix = "$KV." + PRESENCE_BUCKET + "." + Hex(appVersion_) + ".";
    auto answer = Api("$JS.API.STREAM.INFO.KV_" + PRESENCE_BUCKET,
                      json{{"subjects_filter", prefix + ">"}}.dump(), "the room list");
    if (!answer) return false;
    const json info = json::parse(*answer, nullptr, false);
    std::map<std::string, std::set<int>> presence;
    const json* subjects = nullptr;
    if (info.contains("state") && info["state"].is_object() && info["state"].contains("subjects"))
        subjects = &info["state"]["subjects"];
    if (subjects && !subjects->is_object()) {
        engine::Log::Warning("Room server answer to the room list refused: its subjects are not an object");
        return false;
    }
    // An answer without subjects means that nobody is present. This is a success and ends with
    // both maps empty.
    if (subjects) {
        for (const auto& [key, count] : subjects->items()) {
            std::string_view rest(key);
            if (rest.substr(0, prefix.size()) != prefix) continue;
            rest.remove_prefix(prefix.size());
            // After the prefix the key is the room in hex, a dot and the player: "4a6f.7" is
            // player 7 in "Jo". With a further dot the player part is no longer a number and the
            // record is refused.
            const std::size_t dot = rest.find('.');
            auto name = dot == std::string_view::npos ? std::nullopt : Unhex(rest.substr(0, dot));
            auto actor = dot == std::string_view::npos ? std::nullopt : Int(rest.substr(dot + 1));
            if (!name || name->empty() || name->size() > MAX_NAME || !actor || *actor <= 0) {
                Refuse("a presence record '" + std::string(rest.substr(0, 80)) + "' is malformed");
                continue;
            }
            presence[*name].insert(*actor);
        }
    }
    std::map<std::string, RoomInfo> rooms;
    for (const auto& [name, actors] : presence) {
        const std::string subject = "$KV." + ROOMS_BUCKET + "." + Hex(appVersion_) + "." + Hex(name);
        // Rooms are found through their members, so a record without anyone present is not listed.
        // Each room found costs one request.
        auto got = Api("$JS.API.STREAM.MSG.GET.KV_" + ROOMS_BUCKET, json{{"last_by_subj", subject}}.dump(),
                       "the record of a room", true);
        if (!got) continue;  // a room whose record is gone is ending
        const json reply = json::parse(*got, nullptr, false);
        std::optional<std::vector<std::uint8_t>> bytes;
        if (reply.contains("message") && reply["message"].is_object() && reply["message"].contains("data") &&
            reply["message"]["data"].is_string())
            bytes = Base64::Decode(reply["message"]["data"].get<std::string>());
        auto fields = bytes ? Unpack(std::string(bytes->begin(), bytes->end())) : std::nullopt;
        // A record holds the player limit, then whether the room is open, then whether it is
        // visible: "1:41:11:1" is a limit of 4, open and visible. The size check also protects the
        // reads of fields 1 and 2 below, as a wrong size leaves max empty.
        auto max = fields && fields->size() == 3 ? Int((*fields)[0]) : std::nullopt;
        if (!max || *max < 0 || ((*fields)[1] != "0" && (*fields)[1] != "1") ||
            ((*fields)[2] != "0" && (*fields)[2] != "1")) {
            // The room is left out of rooms_ but stays in presence_, which is why Enter checks
            // both before it creates a name.
            Refuse("the record of the room '" + name.substr(0, MAX_NAME) + "' is malformed");
            continue;
        }
        // The player count is the number of presence records, not something the room record
        // stores.
        rooms[name] =
            RoomInfo{name, static_cast<int>(actors.size()), *max, (*fields)[1] == "1", (*fields)[2] == "1"};
    }
    rooms_ = std::move(rooms);
    presence_ = std::move(presence);
    return true;
}

// ---- Connection -----------------------------------------------------------------------------------

bool NatsRoomClient::Open() {
    connection_ = std::make_unique<NatsConnection>(queue_.Poster());
    // The order matters: the client id is known after the handshake, and the streams are set up
    // over the open connection. The id is limited so that a view id fits in an int: the highest
    // one allowed is 2147482, whose last view is 2147482999.
    if (!connection_->Connect(url_) || connection_->ClientId() <= 0 ||
        connection_->ClientId() >= INT_MAX / VIEWS_PER_ACTOR || !SetUpStore()) {
        connection_.reset();
        Later([this] { Tell(Disconnected, DisconnectCause::ServerUnreachable); });
        return false;
    }
    // The player's number comes from the server connection, so a reconnect generally brings a new
    // one.
    actor_ = static_cast<int>(connection_->ClientId());
    connection_->Closed = [this](const std::string& why) { Lost(why); };
    connection_->Subscribe(Subject("lobby"),
                           [this](const std::string&, const std::string& p) { OnLobby(p); });
    connected_ = true;
    StartBeat();
    return true;
}

// True means that an event will report the outcome, not that the connection succeeded. False means
// that the call was ignored. When Open fails it has already queued the Disconnected event itself.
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
    if (Open()) Later([this] { Tell(ConnectedToServer); });
    return true;
}

// Any earlier thread is stopped first, as assigning to a std::thread that is still joinable ends
// the program.
void NatsRoomClient::StartBeat() {
    StopBeat();
    beatStop_ = false;
    beat_ = std::thread([this] {
        // Three beats fit in one presence time, so a single late renewal does not cost the player
        // their place: 1000 ms gives a beat every 333 ms. The thread only queues Beat and does not
        // touch room state itself.
        const auto every = std::chrono::milliseconds(std::max(50, presenceMs_ / 3));
        std::unique_lock lock(beatMutex_);
        while (!beatWake_.wait_for(lock, every, [this] { return beatStop_; })) Later([this] { Beat(); });
    });
}

// The flag is set under the mutex so that the thread cannot miss it between testing it and going
// to sleep. Calling this without a running thread does no harm.
void NatsRoomClient::StopBeat() {
    {
        std::lock_guard lock(beatMutex_);
        beatStop_ = true;
    }
    beatWake_.notify_all();
    if (beat_.joinable()) beat_.join();
}

// Renews this player's presence and then compares the known members with the server's records. A
// beat makes at most one lookup, as inLobby_ is cleared on entering a room and the lobby cannot be
// joined from inside one.
void NatsRoomClient::Beat() {
    if (!connected_ || offline_) return;
    if (room_) {
        Put(PresenceKey(), "1");
        if (LookUp()) {
            // A member whose presence ran out crashed or lost the server without saying goodbye.
            const auto& present = presence_[*room_];
            // The numbers are collected first because MemberGone erases from members_, which must
            // not happen while looping over it. If the lookup failed, nobody is removed.
            std::vector<int> gone;
            for (const auto& [actor, member] : members_)
                if (!present.count(actor)) gone.push_back(actor);
            for (int actor : gone) {
                MemberGone(actor);
                Deliver([this, actor] { DropCopiesOf(actor); });
            }
        }
    }
    if (inLobby_ && LookUp()) Tell(RoomListUpdated, RoomList());
}

// Handles an end this client did not ask for. lastRoom_ is kept on purpose, as ReconnectAndRejoin
// needs it. Once connected_ is false, a second report does nothing.
void NatsRoomClient::Lost(const std::string& why) {
    if (!connected_) return;
    engine::Log::Warning("Room server connection lost: " + why);
    connected_ = false;
    inLobby_ = false;
    room_.reset();
    members_.clear();
    rooms_.clear();
    presence_.clear();
    DropAllCopies();
    queue_.DropHeld();
    // The subscriptions ended with the connection, so their ids are forgotten without
    // unsubscribing.
    roomSids_.clear();
    StopBeat();
    Later([this] {
        Tell(ConnectionFailed, DisconnectCause::ServerTimeout);
        Tell(Disconnected, DisconnectCause::ServerTimeout);
    });
}

// The room is left while the connection can still carry the goodbye.
void NatsRoomClient::Disconnect() {
    if (!connected_) return;
    if (room_) LeaveRoom(false);
    // An earlier inactive leave may have kept this name; a deliberate disconnect gives up the way
    // back as well.
    lastRoom_.reset();
    StopBeat();
    connection_->Close();
    connected_ = false;
    inLobby_ = false;
    rooms_.clear();
    Later([this] { Tell(Disconnected, DisconnectCause::DisconnectByClientLogic); });
}

// Works after a lost connection, or when a room was left as inactive and the connection then
// dropped. True means an attempt was made; events tell how it went. Passing no options makes Enter
// join rather than create.
bool NatsRoomClient::ReconnectAndRejoin() {
    if (connected_ || offline_ || !lastRoom_) return false;
    const std::string name = *lastRoom_;
    if (Open()) Enter(name, nullptr);
    return true;
}

// ---- Lobby ----------------------------------------------------------------------------------------

std::vector<RoomInfo> NatsRoomClient::RoomList() const {
    std::vector<RoomInfo> list;
    for (const auto& [name, room] : rooms_)
        if (room.isVisible) list.push_back(room);
    return list;
}

// Refused inside a room. The list is copied now, so the game gets the rooms as they were on
// joining, after the JoinedLobby event.
bool NatsRoomClient::JoinLobby() {
    if (!connected_ || room_) return false;
    inLobby_ = true;
    LookUp();
    Later([this, list = RoomList()] {
        Tell(JoinedLobby);
        Tell(RoomListUpdated, list);
    });
    return true;
}

// Carries no details, only a hint that something changed. Receivers ask the server themselves, so
// a lost or repeated notice cannot give them a wrong list.
void NatsRoomClient::NotifyLobby() {
    if (connection_) connection_->Publish(Subject("lobby"), Pack({"changed"}));
}

// Players outside the lobby ignore a valid notice and make no request.
void NatsRoomClient::OnLobby(const std::string& payload) {
    auto fields = Unpack(payload);
    if (!fields) return Refuse("a lobby message is malformed");
    if (fields->size() != 1 || (*fields)[0] != "changed") return Refuse("an unknown lobby message");
    if (inLobby_ && LookUp()) Tell(RoomListUpdated, RoomList());
}

// ---- Rooms ----------------------------------------------------------------------------------------

void NatsRoomClient::PublishMe(const std::string& verb) {
    // A "hello", "here" or "state" holds the verb, the number, the nickname and then key and value
    // pairs, such as hello, 7, Fox, hp, i100. A "bye" has just the first two fields. OnRoom checks
    // for exactly these shapes.
    if (!room_ || !connection_) return;
    std::vector<std::string> fields = {verb, std::to_string(actor_)};
    if (verb != "bye") {
        fields.push_back(me_.name);
        for (const auto& [key, value] : me_.properties) {
            fields.push_back(key);
            fields.push_back(EncodeValue(value));
        }
    }
    connection_->Publish(RoomSubject("room"), Pack(fields));
}

// For messages that later joiners must see too. The fields must start with the verb.
void NatsRoomClient::PublishBuffered(std::vector<std::string> fields) {
    if (!room_ || !connection_ || offline_) return;
    // Puts the sender and a rising count after the verb: {"drop", "7001"} from player 7 may go out
    // as drop, 7, 3, 7001. The count lets a receiver recognise messages it has already had from
    // the replay.
    fields.insert(fields.begin() + 1, {std::to_string(actor_), std::to_string(++buffered_)});
    connection_->Publish(RoomSubject("buf"), Pack(fields));
}

// Creates the room when options are given and joins an existing one otherwise. A refusal is
// reported as an event, and room_ is left unset.
void NatsRoomClient::Enter(const std::string& name, const RoomOptions* options) {
    inLobby_ = false;
    std::string failure;
    if (!LookUp()) {
        failure = "The room server did not answer";
    } else if (options) {
        // Both maps are checked: a room whose record is missing or malformed is absent from rooms_
        // while players are still present in it.
        if (rooms_.count(name) || presence_.count(name))
            failure = "A room with the name '" + name + "' already exists";
    } else if (auto it = rooms_.find(name); it == rooms_.end()) {
        failure = "There is no room named '" + name + "'";
    } else if (!it->second.isOpen) {
        failure = "The room '" + name + "' is closed";
    } else if (it->second.maxPlayers > 0 && it->second.playerCount >= it->second.maxPlayers) {
        failure = "The room '" + name + "' is full";
    }
    if (!failure.empty()) {
        if (options)
            Later([this, failure] { Tell(CreateRoomFailed, failure); });
        else
            Later([this, failure] { Tell(JoinRoomFailed, failure); });
        return;
    }
    // Points into rooms_, so the settings are copied out before another lookup can replace the
    // map.
    const RoomInfo* info = options ? nullptr : &rooms_.at(name);
    roomOptions_ = options ? *options : RoomOptions{info->maxPlayers, info->isVisible, info->isOpen};
    // Must come before the subjects and keys below, which are built from it.
    room_ = name;
    members_.clear();
    // The counts belong to the messages of one replay and must not hide messages of the next room.
    replayed_.clear();
    if (options) {
        // What a room of that name that ended without its last goodbye left behind is not this room's.
        Purge(BUFFER_STREAM, RoomSubject("buf"));
        // The field order is the one LookUp reads: limit, open, visible.
        Put(RoomKey(), Pack({std::to_string(options->maxPlayers), options->isOpen ? "1" : "0",
                             options->isVisible ? "1" : "0"}));
    }
    roomSids_ = {
        connection_->Subscribe(RoomSubject("room"),
                               [this](const std::string&, const std::string& p) { OnRoom(p); }),
        connection_->Subscribe(RoomSubject("room") + ".to." + std::to_string(actor_),
                               [this](const std::string&, const std::string& p) {
                                   // The player's own subject takes remote calls and nothing else;
                                   // member news arrives on the room's subject.
                                   auto fields = Unpack(p);
                                   if (!fields || (*fields)[0] != "call")
                                       return Refuse("a call to this player is malformed");
                                   OnCall(*fields);
                               }),
        connection_->Subscribe(RoomSubject("buf"),
                               [this](const std::string&, const std::string& p) { OnBuffered(p); }),
    };
    connection_->Flush();  // subscribed before anything is read or said, so nothing falls between
    Put(PresenceKey(), "1");
    lastRoom_ = name;
    // Joined first, then the room's kept messages: the game pauses dispatch when it joins and makes the
    // objects in the room's scene.
    Later([this] { Tell(JoinedRoom); });
    if (!options) Replay();
    // Sent after the replay and after the presence record, so the others can already find this
    // player on the server when the hello arrives.
    PublishMe("hello");
    NotifyLobby();
}

// Reads the room's kept messages in stream order, cancels those that later ones undo, and delivers
// what is left. A joiner thus does not build objects that were already destroyed.
void NatsRoomClient::Replay() {
    using nlohmann::json;
    const std::string subject = RoomSubject("buf");
    std::vector<Buffered> kept;
    // Stream sequence numbers start at 1. Each request asks for the first message of this room at
    // or after seq, which skips over other rooms' messages in the same stream.
    long long seq = 1;
    for (int read = 0; read < MAX_REPLAY; ++read) {
        auto got =
            Api("$JS.API.STREAM.MSG.GET." + BUFFER_STREAM,
                json{{"seq", seq}, {"next_by_subj", subject}}.dump(), "the room's kept messages", true);
        if (!got) break;  // past the last one
        const json reply = json::parse(*got, nullptr, false);
        const json* message =
            reply.contains("message") && reply["message"].is_object() ? &reply["message"] : nullptr;
        // A sequence below the one asked for would send the loop backwards, so it ends the replay
        // like any other malformed answer.
        if (!message || !message->contains("seq") || !(*message)["seq"].is_number_unsigned() ||
            (*message)["seq"].get<long long>() < seq || !message->contains("data") ||
            !(*message)["data"].is_string() || message->value("subject", std::string()) != subject) {
            engine::Log::Warning("Room server answer with a kept message refused: it is malformed");
            break;
        }
        // Moves on before the content is examined, so that a malformed message is skipped rather
        // than fetched again.
        seq = (*message)["seq"].get<long long>() + 1;
        auto bytes = Base64::Decode((*message)["data"].get<std::string>());
        auto fields = bytes ? Unpack(std::string(bytes->begin(), bytes->end())) : std::nullopt;
        auto parsed = fields ? ParseBuffered(*fields) : std::nullopt;
        if (!parsed) {
            Refuse("a kept message of the room is malformed");
            continue;
        }
        // Recorded even for messages that are cancelled later. Their live copies may still arrive,
        // and OnBuffered must drop those too.
        long long& last = replayed_[parsed->actor];
        last = std::max(last, parsed->count);
        const Buffered& b = *parsed;
        // A drop removes what its sender kept for the view, then the calls anybody made on it. If
        // player 7 makes 7001, player 8 calls it and player 7 drops it, nothing of the three
        // remains.
        if (b.verb == "drop") {
            std::erase_if(kept,
                          [&](const Buffered& k) { return k.viewId == b.viewId && k.actor == b.actor; });
            std::erase_if(kept, [&](const Buffered& k) { return k.viewId == b.viewId && k.verb == "call"; });
        } else if (b.verb == "bye") {
            // Calls that others made on this player's objects stay in the list here; the check on
            // made views below removes them.
            std::erase_if(kept, [&](const Buffered& k) { return k.actor == b.actor; });
        } else {
            kept.push_back(std::move(*parsed));
        }
    }
    // What members who are gone without a goodbye sent goes with them.
    const auto& present = presence_[*room_];
    // Views whose "make" survived and whose maker is present. A call on any other view has no
    // object to reach and is left out.
    std::set<int> views;
    for (const Buffered& b : kept)
        if (b.verb == "make" && present.count(b.actor)) views.insert(b.viewId);
    for (const Buffered& b : kept)
        if (present.count(b.actor) && (b.verb == "make" || views.count(b.viewId)))
            Deliver([this, b] { Apply(b); });
}

// Returns false only when the client is in a room already or is neither connected nor offline.
// Other failures come as CreateRoomFailed.
bool NatsRoomClient::CreateRoom(std::string_view name, const RoomOptions& options) {
    if (room_) return false;
    // An offline room exists in this object alone, with the local player as number 1. An empty
    // name is allowed here and replaced by a default.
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
    Enter(roomName, &options);
    return true;
}

bool NatsRoomClient::JoinRoom(std::string_view name) {
    if (room_) return false;
    // Offline there are no rooms to find, so joining creates one with default options.
    if (offline_) return CreateRoom(name, {});
    if (!connected_) return false;
    const std::string roomName(name);
    if (roomName.empty() || roomName.size() > MAX_NAME) {
        Later([this, roomName] { Tell(JoinRoomFailed, "There is no room named '" + roomName + "'"); });
        return true;
    }
    Enter(roomName, nullptr);
    return true;
}

// Needs room_ and the connection, so LeaveRoom clears room_ afterwards. Unless forGood is set no
// kept "bye" is sent, and the others do not drop this player's objects on account of it.
void NatsRoomClient::LeaveServerRoom(bool forGood) {
    // The kept goodbye first: the others still know this player when it comes.
    if (forGood) PublishBuffered({"bye"});
    PublishMe("bye");
    // Removed before the lookup, so that the presence seen there counts only the players who stay.
    Purge("KV_" + PRESENCE_BUCKET, PresenceKey());
    // The last one out closes the room; who is left is the server's word, not what this player heard.
    if (LookUp() && !presence_.count(*room_)) {
        // The kept messages and the settings record go together, leaving nothing for a later room
        // of the same name.
        Purge(BUFFER_STREAM, RoomSubject("buf"));
        Purge("KV_" + ROOMS_BUCKET, RoomKey());
    }
    NotifyLobby();
    for (int sid : roomSids_) connection_->Unsubscribe(sid);
    roomSids_.clear();
}

// An inactive leave keeps lastRoom_, so the player can come back through ReconnectAndRejoin. Held
// messages are dropped, as they belong to the room just left.
bool NatsRoomClient::LeaveRoom(bool becomeInactive) {
    if (!room_) return false;
    if (!becomeInactive) lastRoom_.reset();
    if (!offline_ && connected_) LeaveServerRoom(!becomeInactive);
    room_.reset();
    members_.clear();
    DropAllCopies();
    queue_.DropHeld();
    Later([this] { Tell(LeftRoom); });
    return true;
}

// Needs room_. The presence map covers a player whose hello has not been handled yet but whose
// record was seen in the last lookup.
bool NatsRoomClient::KnownPeer(int actor) const {
    if (members_.count(actor)) return true;
    auto it = presence_.find(*room_);
    return it != presence_.end() && it->second.count(actor);
}

// A goodbye and an expired presence may both report the same player. The second finds no member,
// so the game hears of it once.
void NatsRoomClient::MemberGone(int actor) {
    auto it = members_.find(actor);
    if (it == members_.end()) return;
    std::string name = it->second.name;
    members_.erase(it);
    Deliver([this, name] { Tell(PlayerLeftRoom, name); });
}

// Handles member news and unbuffered calls. The sender's number is read from the message and
// checked before the verb is acted on.
void NatsRoomClient::OnRoom(const std::string& payload) {
    if (!room_) return;
    auto fields = Unpack(payload);
    if (!fields || fields->size() < 2) return Refuse("a room message is malformed");
    const std::vector<std::string>& f = *fields;
    auto actor = Int(f[1]);
    if (!actor || *actor <= 0) return Refuse("a room message has a bad player number");
    if (*actor == actor_) return;  // our own, echoed back
    if (f[0] == "call") return OnCall(f);
    if (f[0] == "bye" && f.size() == 2) return MemberGone(*actor);
    // Three fixed fields plus pairs make an odd number: hello, 7, Fox, hp, i100 has five. An even
    // number means a key without its value.
    if ((f[0] != "hello" && f[0] != "here" && f[0] != "state") || f.size() < 3 || f.size() % 2 != 1) {
        return Refuse("an unknown room message");
    }
    if (f[2].size() > MAX_KEY) return Refuse("a nickname over " + std::to_string(MAX_KEY) + " bytes");
    if ((f.size() - 3) / 2 > MAX_PROPERTIES)
        return Refuse("more than " + std::to_string(MAX_PROPERTIES) + " properties");
    // Built completely before it is stored, so a malformed property leaves the member as it was.
    // If a key comes twice, the last value wins.
    Member member{f[2], {}};
    for (std::size_t i = 3; i + 1 < f.size(); i += 2) {
        auto value = DecodeValue(f[i + 1]);
        if (f[i].empty() || f[i].size() > MAX_KEY || !value)
            return Refuse("a player property '" + f[i].substr(0, MAX_KEY) + "' is malformed");
        member.properties.insert_or_assign(f[i], std::move(*value));
    }
    // Must be read before the member is stored on the next line.
    const bool isNew = members_.count(*actor) == 0;
    members_[*actor] = std::move(member);
    // A newcomer learns of the existing members through these answers. Only "hello" is answered;
    // answering "here" as well would set the players replying to each other without end.
    if (f[0] == "hello") PublishMe("here");
    // A "here" or "state" from an unknown player adds them silently, as it comes from someone who
    // did not just enter.
    if (isNew && f[0] == "hello") {
        Deliver([this, name = f[2]] { Tell(PlayerEnteredRoom, name); });
    }
}

// Takes calls from the room's subject and from this player's own subject; both have the same
// fields.
void NatsRoomClient::OnCall(const std::vector<std::string>& f) {
    if (!room_) return;
    // "call", sender, view, method, arguments...
    auto actor = f.size() >= 4 ? Int(f[1]) : std::nullopt;
    auto viewId = f.size() >= 4 ? Int(f[2]) : std::nullopt;
    // The earlier conditions guard f[3]: a list that is too short leaves actor empty, so the field
    // is not read.
    if (!actor || *actor <= 0 || !viewId || *viewId <= 0 || f[3].empty() || f[3].size() > MAX_KEY ||
        f.size() - 4 > MAX_ARGS)
        return Refuse("a remote call is malformed");
    if (*actor == actor_) return;
    if (!KnownPeer(*actor)) return Refuse("a remote call from player " + f[1] + ", who is not in the room");
    RpcCall call{f[3], {}, *actor};
    for (std::size_t i = 4; i < f.size(); ++i) {
        auto value = DecodeValue(f[i]);
        if (!value) return Refuse("an argument of the remote call '" + f[3] + "' is malformed");
        call.args.push_back(std::move(*value));
    }
    // The view is looked up when the call is delivered, not when it arrives, because the object
    // may be made or dropped in between. A call without a view is then ignored.
    Deliver([this, id = *viewId, call = std::move(call)] {
        if (RoomView* view = FindView(id)) view->Receive(call);
    });
}

std::optional<NatsRoomClient::Buffered> NatsRoomClient::ParseBuffered(
    const std::vector<std::string>& f) const {
    // verb, sender, sender's count, then per verb: make view template x y z qw qx qy qz | call view method
    // arguments... | drop view | bye.
    if (f.size() < 3) return std::nullopt;
    // Turns a field list into a checked record for both the replay and live messages, so the two
    // accept the same shapes. Whether a "drop" comes from the owner is left to Apply.
    Buffered b;
    b.verb = f[0];
    auto actor = Int(f[1]);
    auto count = Long(f[2]);
    // The same upper limit as in Open, so the sender's view ids fit in an int.
    if (!actor || *actor <= 0 || *actor >= INT_MAX / VIEWS_PER_ACTOR || !count || *count <= 0)
        return std::nullopt;
    b.actor = *actor;
    b.count = *count;
    if (b.verb == "bye") return f.size() == 3 ? std::optional(b) : std::nullopt;
    auto viewId = f.size() >= 4 ? Int(f[3]) : std::nullopt;
    if (!viewId || *viewId <= 0) return std::nullopt;
    b.viewId = *viewId;
    if (b.verb == "drop") return f.size() == 4 ? std::optional(b) : std::nullopt;
    if (f.size() < 5 || f[4].empty() || f[4].size() > MAX_KEY) return std::nullopt;
    b.name = f[4];
    if (b.verb == "make") {
        // A player makes objects of their own only.
        if (f.size() != 12 || b.viewId / VIEWS_PER_ACTOR != b.actor) return std::nullopt;
        // Position x, y, z, then rotation w, x, y, z: the order in which Instantiate sends them.
        float v[7];
        for (int i = 0; i < 7; ++i) {
            auto value = DecodeValue(f[5 + i]);
            if (!value || !std::holds_alternative<float>(*value)) return std::nullopt;
            v[i] = std::get<float>(*value);
        }
        b.position = {v[0], v[1], v[2]};
        b.rotation = {v[3], v[4], v[5], v[6]};
        return b;
    }
    if (b.verb != "call" || f.size() - 5 > MAX_ARGS) return std::nullopt;
    for (std::size_t i = 5; i < f.size(); ++i) {
        auto value = DecodeValue(f[i]);
        if (!value) return std::nullopt;
        b.args.push_back(std::move(*value));
    }
    return b;
}

// Live counterpart of Replay: drops this player's own echoes and what the replay covered, then
// checks the sender before delivering.
void NatsRoomClient::OnBuffered(const std::string& payload) {
    if (!room_) return;
    auto fields = Unpack(payload);
    auto parsed = fields ? ParseBuffered(*fields) : std::nullopt;
    if (!parsed) return Refuse("a buffered room message is malformed");
    if (parsed->actor == actor_) return;
    // Sent while this player joined: the replay held it already.
    if (auto it = replayed_.find(parsed->actor); it != replayed_.end() && parsed->count <= it->second) return;
    if (!KnownPeer(parsed->actor))
        return Refuse("a buffered room message from player " + std::to_string(parsed->actor) +
                      ", who is not in the room");
    // Refuses an unknown template on arrival. Replayed messages do not pass through here, so Apply
    // tests it again.
    if (parsed->verb == "make" && !engine::Prefabs::Has(parsed->name))
        return Refuse("a networked object of the unknown template '" + parsed->name + "'");
    Deliver([this, b = std::move(*parsed)] { Apply(b); });
}

// Carries out one checked message. A "make" for a view that exists is ignored, so a repeat does
// not build a second object.
void NatsRoomClient::Apply(const Buffered& b) {
    if (b.verb == "make") {
        if (!views_.Has(b.viewId)) {
            if (!engine::Prefabs::Has(b.name))
                return Refuse("a networked object of the unknown template '" + b.name + "'");
            MakeCopy(b.viewId, b.actor, b.name, b.position, b.rotation);
        }
    } else if (b.verb == "call") {
        if (RoomView* view = FindView(b.viewId)) view->Receive(RpcCall{b.name, b.args, b.actor});
    } else if (b.verb == "drop") {
        // Only the owner's drop counts; one from another player is ignored.
        if (RoomView* view = FindView(b.viewId); view && view->OwnerActorNumber() == b.actor)
            DropCopy(b.viewId);
    } else if (b.verb == "bye") {
        DropCopiesOf(b.actor);
    }
}

std::optional<RoomInfo> NatsRoomClient::CurrentRoom() const {
    if (!room_) return std::nullopt;
    // The local player is not in members_, hence the extra one. A room with no other members
    // reports 1.
    return RoomInfo{*room_, static_cast<int>(members_.size()) + 1, roomOptions_.maxPlayers,
                    roomOptions_.isOpen, roomOptions_.isVisible};
}

// May be set before joining; the name then travels with the hello. Inside a server room the full
// state is sent again at once.
void NatsRoomClient::SetLocalPlayerName(std::string_view name) {
    me_.name = std::string(name);
    if (room_ && !offline_ && connected_) PublishMe("state");
}

// Sends the whole set of properties, not just the changed one, because receivers replace the
// member as a whole.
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

// Sorted by number, with the local player included, so members who know of the same players get
// the same order.
std::vector<int> NatsRoomClient::PlayerNumbers() const {
    if (!room_) return {};
    std::vector<int> numbers = {actor_};
    for (const auto& [actor, member] : members_) numbers.push_back(actor);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The local player is read from me_ and the others from members_. None covers an unknown player as
// well as a missing key.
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

// Going offline leaves the server and reports ConnectedToServer, so a game can go on to create a
// room as usual. Going back online only leaves the local room; connecting is a separate call.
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

// ---- Networked objects ----------------------------------------------------------------------------

RoomView* NatsRoomClient::FindView(int viewId) const {
    return views_.Find(viewId);
}

RoomView* NatsRoomClient::MakeCopy(int viewId, int owner, const std::string& templateName,
                                   const engine::Vector3& position, const engine::Quaternion& rotation) {
    return views_.MakeCopy(*this, viewId, owner, templateName, position, rotation);
}

void NatsRoomClient::DropCopy(int viewId) {
    views_.Drop(viewId);
}

// The owner is worked out from the id: 7001 to 7999 all belong to player 7.
void NatsRoomClient::DropCopiesOf(int owner) {
    views_.DropWhere([owner](int id) { return id / VIEWS_PER_ACTOR == owner; });
}

// Numbering starts again because no object of the old room is left to clash with.
void NatsRoomClient::DropAllCopies() {
    views_.DropWhere([](int) { return true; });
    nextView_ = 1;
}

engine::GameObject* NatsRoomClient::Instantiate(std::string_view templateName,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation, int) {
    if (!RoomViewTable::CanInstantiate(room_.has_value(), templateName)) return nullptr;
    // Numbers run from 1 to 999; 1000 would fall into the next player's range. Destroying an
    // object does not give its number back, so an id is not reused within a room.
    if (nextView_ >= VIEWS_PER_ACTOR) {
        engine::Log::Error("Network instantiate of '" + std::string(templateName) +
                           "' refused: a player has at most " + std::to_string(VIEWS_PER_ACTOR - 1) +
                           " networked objects in a room");
        return nullptr;
    }
    // Player 7's first object is 7 * 1000 + 1 = 7001. No agreement with the others is needed, as
    // each player has a range of their own.
    const int viewId = actor_ * VIEWS_PER_ACTOR + nextView_++;
    const std::string name(templateName);
    // The field order must match ParseBuffered, with the rotation's w before x, y and z. Offline
    // this sends nothing and only the local copy is made.
    PublishBuffered({"make", std::to_string(viewId), name, EncodeValue(position.x), EncodeValue(position.y),
                     EncodeValue(position.z), EncodeValue(rotation.w), EncodeValue(rotation.x),
                     EncodeValue(rotation.y), EncodeValue(rotation.z)});
    RoomView* view = MakeCopy(viewId, actor_, name, position, rotation);
    return view ? &view->Owner() : nullptr;
}

bool NatsRoomClient::Destroy(engine::GameObject* object) {
    RoomView* view = views_.OwnedView(*this, object);
    if (!view) return false;
    // Copied first, because the view goes away with its object in DropCopy.
    const int viewId = view->ViewId();
    PublishBuffered({"drop", std::to_string(viewId)});
    DropCopy(viewId);
    return true;
}

namespace {
// The call's fields after the sender, or none (logged) when a peer would refuse it.
std::optional<std::vector<std::string>> CallFields(int viewId, std::string_view method,
                                                   const std::vector<RpcValue>& args) {
    // Applies the limits of OnCall and ParseBuffered on the sending side, so the caller learns of
    // a bad call at once rather than the peers dropping it.
    if (method.empty() || method.size() > MAX_KEY || args.size() > MAX_ARGS) {
        engine::Log::Error("Remote call '" + std::string(method.substr(0, MAX_KEY)) +
                           "' refused: a method is 1 to " + std::to_string(MAX_KEY) + " bytes with at most " +
                           std::to_string(MAX_ARGS) + " arguments");
        return std::nullopt;
    }
    std::vector<std::string> fields = {std::to_string(viewId), std::string(method)};
    for (const RpcValue& arg : args) {
        fields.push_back(EncodeValue(arg));
        // The extra byte is the type letter: a string of 1024 bytes encodes to 1025. Decoding the
        // result again catches infinities and NaN.
        if (fields.back().size() > MAX_TEXT + 1 || !DecodeValue(fields.back())) {
            engine::Log::Error("Remote call '" + std::string(method) + "' refused: an argument is over " +
                               std::to_string(MAX_TEXT) + " bytes or not a finite number");
            return std::nullopt;
        }
    }
    return fields;
}
}  // namespace

// The arguments are checked offline too, so a call that peers would refuse also fails in a local
// room.
bool NatsRoomClient::SendRpc(int viewId, std::string_view method, RpcTarget target,
                             std::vector<RpcValue> args) {
    RoomView* view = views_.CallView(room_.has_value(), viewId, method);
    if (!view) return false;
    auto fields = CallFields(viewId, method, args);
    if (!fields) return false;
    if (!offline_ && connected_) {
        fields->insert(fields->begin(), "call");
        if (IsBuffered(target)) {
            // PublishBuffered adds the sender and the count itself, so only the verb is put in
            // front here.
            PublishBuffered(*fields);
        } else {
            // Gives call, 7, 7001, method, arguments: the order OnCall reads.
            fields->insert(fields->begin() + 1, std::to_string(actor_));
            connection_->Publish(RoomSubject("room"), Pack(*fields));
        }
    }
    // Runs at once on the local copy. The server's echo of the message is ignored by its sender
    // number, so the call does not run twice. The arguments may be moved because their encoded
    // form has been sent.
    if (ToSelf(target)) view->Receive(RpcCall{std::string(method), std::move(args), actor_});
    return true;
}

bool NatsRoomClient::SendRpcTo(int viewId, std::string_view method, int actorNumber,
                               std::vector<RpcValue> args) {
    RoomView* view = views_.CallView(room_.has_value(), viewId, method);
    if (!view) return false;
    auto fields = CallFields(viewId, method, args);
    if (!fields) return false;
    // A call to oneself skips the server and also works offline.
    if (actorNumber == actor_) {
        view->Receive(RpcCall{std::string(method), std::move(args), actor_});
        return true;
    }
    // Needs a member this client has heard from; a presence record alone is not enough here,
    // unlike in KnownPeer.
    if (offline_ || !connected_ || !members_.count(actorNumber)) {
        engine::Log::Error("Remote call '" + std::string(method) + "' to player " +
                           std::to_string(actorNumber) + ", who is not in the room");
        return false;
    }
    fields->insert(fields->begin(), {"call", std::to_string(actor_)});
    // Only the addressed player subscribes to this subject, in Enter. These calls are not kept, so
    // later joiners do not see them.
    connection_->Publish(RoomSubject("room") + ".to." + std::to_string(actorNumber), Pack(*fields));
    return true;
}

}  // namespace platform
