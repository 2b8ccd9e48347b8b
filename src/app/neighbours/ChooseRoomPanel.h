#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/RoomInfo.h"

namespace Kestrune {

// Stand-in for the loading scene's room list: keeps the rooms it was given.
class ChooseRoomPanel : public engine::Component {
public:
    void UpdateRoomList(const std::vector<platform::RoomInfo>& rooms) { shownRooms = rooms; }

    std::vector<platform::RoomInfo> shownRooms;
};

}  // namespace Kestrune
