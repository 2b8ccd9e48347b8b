/*
 * Keeps the rooms and their members, and decides who may create, enter and leave them. Create and
 * Join add the client to a room and write the room name and actor number into the client itself;
 * Leave ends the membership but does not touch those two fields. The other players hear of it
 * through Deliver, and clients in the lobby through RoomsChanged, which is called once the room
 * data is up to date. Throughout, an active member has a client pointer and an inactive one has
 * none.
 */
#include "platform/InProcessRoomService.h"

#include <algorithm>

#include "platform/InProcessRoomClient.h"

namespace platform {

// Counts active players only, while Join counts inactive claims too: a room for 4 with 3 active
// and 1 inactive shows 3 players and is full for newcomers.
RoomInfo InProcessRoomService::Room::Info(const std::string& name) const {
    const auto active =
        std::count_if(members.begin(), members.end(), [](const Member& m) { return m.active; });
    return {name, static_cast<int>(active), options.maxPlayers, options.isOpen, options.isVisible};
}

InProcessRoomService::~InProcessRoomService() {
    // This walks the live list, so ServiceGone must not call Detach, which would erase from it
    // during the loop.
    for (auto* client : clients_) client->ServiceGone();
}

void InProcessRoomService::DropAll(DisconnectCause cause) {
    const auto clients = clients_;  // a drop changes the rooms, not the client list
    for (auto* client : clients) Drop(*client, cause);
}

void InProcessRoomService::Drop(InProcessRoomClient& client, DisconnectCause cause) {
    client.Dropped(cause);
}

void InProcessRoomService::Detach(InProcessRoomClient* client) {
    std::erase(clients_, client);
}

std::vector<RoomInfo> InProcessRoomService::Rooms(std::string_view appVersion) const {
    std::vector<RoomInfo> list;
    // Closed rooms are listed too; only hidden ones are left out, and Info still finds those by
    // name.
    for (const auto& [key, room] : rooms_)
        if (key.first == appVersion && room.options.isVisible) list.push_back(room.Info(key.second));
    return list;
}

std::optional<RoomInfo> InProcessRoomService::Info(const std::string& appVersion,
                                                   const std::string& name) const {
    auto it = rooms_.find({appVersion, name});
    if (it == rooms_.end()) return std::nullopt;
    return it->second.Info(name);
}

std::string InProcessRoomService::Create(InProcessRoomClient& client, const std::string& requested,
                                         const RoomOptions& options) {
    // The first unnamed room becomes "Room 1". A generated name goes through the same duplicate
    // check as a requested one.
    std::string name = requested.empty() ? "Room " + std::to_string(nextRoomNumber_++) : requested;
    Key key{client.appVersion_, name};
    if (rooms_.contains(key)) return "A room with the name '" + name + "' already exists";
    Room room;
    room.options = options;
    room.members = {{&client, client.playerName_, true, 1, client.properties_}};
    rooms_[key] = std::move(room);
    // The creator holds number 1, so the first newcomer gets 2.
    rooms_[key].nextActor = 2;
    client.room_ = name;
    client.actor_ = 1;
    RoomsChanged(client.appVersion_);
    return {};
}

std::string InProcessRoomService::Join(InProcessRoomClient& client, const std::string& name) {
    auto it = rooms_.find({client.appVersion_, name});
    if (it == rooms_.end()) return "There is no room named '" + name + "'";
    Room& room = it->second;
    // This comes before the search for an old place, so a closed room refuses returning players as
    // well.
    if (!room.options.isOpen) return "The room '" + name + "' is closed";
    // A player who left inactive takes their old place again.
    auto own = std::find_if(room.members.begin(), room.members.end(),
                            [&](const Member& m) { return !m.active && m.name == client.playerName_; });
    // Inactive claims hold their places: a full room stays full for newcomers while they last.
    if (own == room.members.end() && room.options.maxPlayers > 0 &&
        static_cast<int>(room.members.size()) >= room.options.maxPlayers)
        return "The room '" + name + "' is full";
    // A returning player keeps their number.
    const int actor = own != room.members.end() ? own->actor : room.nextActor++;
    // The actor number was read above, because this erase ends the iterator. Without the erase,
    // the returning player would hold two places once the new entry is added below.
    if (own != room.members.end()) room.members.erase(own);
    for (const auto& m : room.members)
        if (m.active)
            m.client->Deliver(
                [c = m.client, who = client.playerName_] { c->Tell(c->PlayerEnteredRoom, who); });
    room.members.push_back({&client, client.playerName_, true, actor, client.properties_});
    client.room_ = name;
    client.actor_ = actor;
    RoomsChanged(client.appVersion_);
    return {};
}

void InProcessRoomService::Leave(InProcessRoomClient& client, const std::string& name, bool becomeInactive) {
    auto it = rooms_.find({client.appVersion_, name});
    if (it == rooms_.end()) return;
    Room& room = it->second;
    auto self = std::find_if(room.members.begin(), room.members.end(),
                             [&](const Member& m) { return m.client == &client && m.active; });
    if (self == room.members.end()) return;
    if (becomeInactive) {
        // The entry stays as a claim that Join can match by name, and the player's objects stay
        // buffered. The loops that deliver to members test active first, so they never follow the
        // cleared pointer.
        self->active = false;
        self->client = nullptr;
    } else {
        const int actor = self->actor;
        // The entry goes before DropActor runs, which would otherwise tell the leaver to drop the
        // copies too.
        room.members.erase(self);
        DropActor(room, actor);
    }
    for (const auto& m : room.members)
        if (m.active)
            m.client->Deliver([c = m.client, who = client.playerName_] { c->Tell(c->PlayerLeftRoom, who); });
    // A room lives while someone is in it; inactive claims do not keep it open.
    if (std::none_of(room.members.begin(), room.members.end(), [](const Member& m) { return m.active; }))
        rooms_.erase(it);
    RoomsChanged(client.appVersion_);
}

// The result points into the room's member vector, so it holds only until the next change to that
// list.
const InProcessRoomService::Member* InProcessRoomService::MemberOf(const InProcessRoomClient& client,
                                                                   int actor) const {
    if (!client.room_) return nullptr;
    const auto it = rooms_.find({client.appVersion_, *client.room_});
    if (it == rooms_.end()) return nullptr;
    for (const auto& m : it->second.members)
        if (m.active && m.actor == actor) return &m;
    return nullptr;
}

void InProcessRoomService::Republish(const InProcessRoomClient& client) {
    if (!client.room_) return;
    const auto it = rooms_.find({client.appVersion_, *client.room_});
    if (it == rooms_.end()) return;
    for (auto& m : it->second.members)
        if (m.active && m.client == &client) {
            // Join looks for an inactive place by this stored name, so a rename also changes the
            // name under which the player can return.
            m.name = client.playerName_;
            m.properties = client.properties_;
        }
}

void InProcessRoomService::RoomsChanged(const std::string& appVersion) {
    for (auto* c : clients_)
        if (c->inLobby_ && c->appVersion_ == appVersion) c->ServiceRoomsChanged();
}

}  // namespace platform
