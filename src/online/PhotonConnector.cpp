/*
 * Brings the player from no connection into a room and then starts the next scene. It is driven by
 * the client's events: connecting leads to the lobby, the lobby to ShowListOrJoinRoom, and that to
 * the previous room or a delayed random join, unless the player picks from a list. A failed join
 * falls back to a random room, and a disconnect falls back to an offline room. OnJoinedRoom is the
 * common end of these paths. The owner's IRoomTrip supplies the choices, such as the room type and
 * whether to play offline.
 */
#include "online/PhotonConnector.h"

#include "core/util/ProfanityCheck.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/IRoomTrip.h"
#include "online/RoomNameUtility.h"
#include "platform/RoomClient.h"

namespace Kestrune {

namespace {

platform::RoomClient& Client() {
    return platform::RoomClient::Instance();
}

bool CleanName(const std::string& name) {
    return !ProfanityCheck::CheckForProfanityHeavy(name) && !ProfanityCheck::CheckForProfanityHidden(name);
}

// A maxPlayers of 0 or less means no limit. With 12 places and 2 to keep free, a room with 9
// players passes and one with 10 does not; with 0 to keep free, 11 still passes. The name check
// comes last, so it is skipped for rooms already ruled out.
bool Listable(const platform::RoomInfo& room, RoomType roomType, int freePlaces) {
    const bool room_for_more = room.maxPlayers <= 0 || room.playerCount < room.maxPlayers - freePlaces;
    return room_for_more && RoomNameUtility::GetRoomType(room.name) == roomType && room.isVisible &&
           CleanName(room.name);
}

}  // namespace

void PhotonConnector::OnCreate() {
    transRef_ = dynamic_cast<engine::Component*>(Owner().GetComponent<IRoomTrip>());
    auto& client = Client();
    connected_ = client.ConnectedToServer.Subscribe([this] {
        // The lobby is joined on connecting; offline there is none to join.
        if (!Client().OfflineMode() && !Client().InLobby())
            Client().JoinLobby();
        else
            ShowListOrJoinRoom();
    });
    lobby_ = client.JoinedLobby.Subscribe([this] { ShowListOrJoinRoom(); });
    list_ = client.RoomListUpdated.Subscribe(
        [this](const std::vector<platform::RoomInfo>& rooms) { OnRoomListUpdated(rooms); });
    // A room can fill up or close between being listed and being joined, so a failed join tries
    // another room of the wanted type.
    joinFailed_ = client.JoinRoomFailed.Subscribe([this](const std::string& why) {
        engine::Log::Info("Joining the room failed (" + why + "); joining one at random");
        JoinRandomRoom(Trip().RoomTypeToJoin());
    });
    createFailed_ = client.CreateRoomFailed.Subscribe(
        [](const std::string& why) { engine::Log::Warning("Creating the room failed: " + why); });
    joined_ = client.JoinedRoom.Subscribe([this] { OnJoinedRoom(); });
    disconnected_ = client.Disconnected.Subscribe([this](platform::DisconnectCause) { OnDisconnected(); });
}

void PhotonConnector::OnDestroy() {
    for (auto* c : {&connected_, &lobby_, &list_, &joinFailed_, &createFailed_, &joined_, &disconnected_})
        c->Disconnect();
}

// Falls back to a shared null trip, so callers can use the result without a null check.
IRoomTrip& PhotonConnector::Trip() const {
    if (auto* trip = dynamic_cast<IRoomTrip*>(transRef_.Get())) return *trip;
    return NullRoomTrip::Shared();
}

void PhotonConnector::ConnectToPhoton() {
    auto& client = Client();
    // An offline trip ends in OnDisconnected either way: through the Disconnected event when a
    // real connection must be dropped first, or by a direct call when there is none.
    if (Trip().OfflineScene()) {
        if (client.IsConnected() && !client.OfflineMode())
            client.Disconnect();  // the disconnect notice builds the offline room
        else
            OnDisconnected();
        return;
    }
    client.SetOfflineMode(false);
    if (!client.IsConnected())
        client.ConnectUsingSettings(gameVersion);
    else if (client.InLobby())
        ShowListOrJoinRoom();
    else
        client.JoinLobby();
}

void PhotonConnector::ShowListOrJoinRoom() {
    // When the list is shown, nothing is joined here; the player's choice decides.
    if (Client().InRoom() || Trip().ShowRoomList()) return;
    JoinPreviousOrRandomRoom();
}

void PhotonConnector::JoinPreviousOrRandomRoom() {
    IRoomTrip& trip = Trip();
    const auto previous = trip.PreviousRoom();
    if (previous && RoomNameUtility::GetRoomType(previous->name) == trip.RoomTypeToJoin()) {
        for (const auto& room : Client().RoomList()) {
            if (room.name != previous->name) continue;
            // The previous room is joined if it is open and has any place left, without keeping
            // the 2 places free that a random join does.
            if (room.isOpen && (room.maxPlayers <= 0 || room.playerCount < room.maxPlayers)) {
                Client().JoinRoom(room.name);
                return;
            }
            // The room was found but is closed or full, so the search ends and the random join
            // takes over.
            break;
        }
    }
    // Stopping the earlier wait keeps a single join pending when this runs more than once.
    StopRoutine(delay_);
    delay_ = StartRoutine(DelayedRandomJoin());
}

engine::Routine PhotonConnector::DelayedRandomJoin() {
    co_await engine::WaitSeconds(RANDOM_JOIN_DELAY);
    // Checked after the wait, since a room may have been joined in the meantime.
    if (!Client().InRoom()) JoinRandomRoom(Trip().RoomTypeToJoin());
}

void PhotonConnector::JoinRandomRoom(RoomType roomType) {
    for (const auto& room : Client().RoomList())
        if (RandomRoomJoinFilter(room, roomType)) {
            Client().JoinRoom(room.name);
            return;
        }
    // No listed room passed the filter, which includes an empty list, so a new one is made.
    CreateRoom();
}

bool PhotonConnector::RandomRoomJoinFilter(const platform::RoomInfo& room, RoomType roomType) {
    return Listable(room, roomType, RANDOM_JOIN_FREE_PLACES);
}

bool PhotonConnector::DisplayRoomFilter(const platform::RoomInfo& room, RoomType roomType) {
    return Listable(room, roomType, 0);
}

void PhotonConnector::OnRoomListUpdated(const std::vector<platform::RoomInfo>& rooms) {
    if (Client().InRoom()) return;
    IRoomTrip& trip = Trip();
    if (trip.LookingForSoloRoom()) {
        CreateSoloRoom();
        return;
    }
    std::vector<platform::RoomInfo> shown;
    for (const auto& room : rooms)
        if (DisplayRoomFilter(room, trip.RoomTypeToJoin())) shown.push_back(room);
    // With nothing to show, a player waiting for the list gets a new room; otherwise the pending
    // random join handles it.
    if (!shown.empty())
        trip.UpdateRoomList(shown);
    else if (trip.ShowRoomList())
        CreateRoom();
}

void PhotonConnector::CreateRoom() {
    CreateRoomWithFullName(RoomNameUtility::GetRandomRoomName(Trip().RoomTypeToJoin()));
}

void PhotonConnector::CreateRoom(std::string_view displayName) {
    CreateRoomWithFullName(RoomNameUtility::CreateFullRoomName(displayName, Trip().RoomTypeToJoin()));
}

void PhotonConnector::CreateSoloRoom() {
    // Room for one player, with a plain random name that carries no wanted room type.
    Client().CreateRoom(RoomNameUtility::GetRandomRoomString(), platform::RoomOptions{1, false, false});
}

void PhotonConnector::CreateRoomWithFullName(const std::string& fullname) {
    Client().CreateRoom(fullname, platform::RoomOptions{MAX_PLAYERS_PER_MAIN_ROOM, true, true});
}

void PhotonConnector::OnJoinedRoom() {
    // The pending random join is dropped and messages are paused before the scene change, so none
    // are delivered while the next scene loads.
    StopRoutine(delay_);
    Client().SetMessageQueueRunning(false);
    Trip().LoadNextScene();
}

void PhotonConnector::OnDisconnected() {
    auto& client = Client();
    client.SetOfflineMode(true);
    // ConnectToPhoton can come here with an offline room already joined; the check avoids creating
    // a second.
    if (!client.InRoom()) CreateRoom();
}

}  // namespace Kestrune
