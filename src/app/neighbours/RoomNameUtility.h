#pragma once

#include <string>
#include <string_view>

#include "app/neighbours/RoomType.h"

namespace Kestrune {

// Stand-in for the online subsystem's room-name scheme: only the reads the loader makes.
class RoomNameUtility {
public:
    RoomNameUtility() = delete;

    static std::string_view GetRoomTypeString(RoomType type) {
        switch (type) {
            case RoomType::MAIN:
                return "MAIN";
            case RoomType::START:
                return "START";
            case RoomType::INVALID:
                return "INVALID";
        }
        return "INVALID";
    }
    // Only "MAIN" names are told apart; every other name reads INVALID.
    static RoomType GetRoomType(std::string_view roomName) {
        return roomName.substr(0, 4) == "MAIN" && roomName.size() >= 4 ? RoomType::MAIN : RoomType::INVALID;
    }
    static std::string GetDisplayRoomName(std::string_view roomName) {
        return std::string(roomName.size() < 14 ? roomName : roomName.substr(12));
    }
};

}  // namespace Kestrune
