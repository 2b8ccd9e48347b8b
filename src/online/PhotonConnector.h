#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "online/RoomType.h"
#include "platform/RoomInfo.h"

namespace Kestrune {

class IRoomTrip;

// The loading scene's room connection: connects, then puts the player into the previous room, a random
// room of the wanted type, a new room, the room picked from the list, or the offline room when the trip
// is offline or the service cannot be reached. Once a room is joined, room messages wait and the
// loading scene goes on.
class PhotonConnector : public engine::Component {
public:
    static constexpr std::string_view gameVersion = "2.4";
    static constexpr int MAX_PLAYERS_PER_MAIN_ROOM = 12;
    // A random joiner leaves this many places free, so friends picking the room from the list fit.
    static constexpr int RANDOM_JOIN_FREE_PLACES = 2;
    static constexpr double RANDOM_JOIN_DELAY = 2;

    void OnCreate() override;
    void OnDestroy() override;

    void ConnectToPhoton();
    void ShowListOrJoinRoom();
    void JoinPreviousOrRandomRoom();
    void JoinRandomRoom(RoomType roomType);
    void CreateRoom();
    void CreateRoom(std::string_view displayName);
    void CreateSoloRoom();
    void CreateRoomWithFullName(const std::string& fullname);
    static bool RandomRoomJoinFilter(const platform::RoomInfo& room, RoomType roomType);
    static bool DisplayRoomFilter(const platform::RoomInfo& room, RoomType roomType);

    IRoomTrip& Trip() const;

private:
    void OnRoomListUpdated(const std::vector<platform::RoomInfo>& rooms);
    void OnJoinedRoom();
    void OnDisconnected();
    engine::Routine DelayedRandomJoin();

    engine::Ref<engine::Component> transRef_;
    engine::RoutineHandle delay_;
    engine::Connection connected_, lobby_, list_, joinFailed_, createFailed_, joined_, disconnected_;
};

}  // namespace Kestrune
