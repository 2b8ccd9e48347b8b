#pragma once

#include <array>
#include <string>
#include <string_view>

#include "online/RoomType.h"
#include "ui/ports/IRoomNameDisplay.h"

namespace Kestrune {

// The room-name scheme every player reads: "MAIN 004217 Wolf Room" is the type, a six-digit id and the
// name shown. The solo room has a bare random name no type test accepts.
class RoomNameUtility {
public:
    RoomNameUtility() = delete;

    static constexpr std::array<std::string_view, 14> RandomRoomNameList = {
        "Wolf Room",       "Alpha Room",    "Omega Room", "Beta Room",     "Wild Wolves",
        "Wolf Adventures", "Breeding Room", "Wild Room",  "The Explorers", "Hunters",
        "Evolution Room",  "Howling Room",  "Wolf Clan",  "The Den",
    };
    static constexpr int SOLO_ROOM_NAME_LENGTH = 9;

    static std::string CreateFullRoomName(std::string_view displayName, RoomType type);
    static std::string_view GetRoomTypeString(RoomType type);
    static std::string CreateRandomRoomID();
    static std::string GetDisplayRoomName(std::string_view roomName);
    // MAIN or INVALID: a START name is never taken for a room to rejoin or join at random.
    static RoomType GetRoomType(std::string_view roomName);
    static std::string GetRandomDisplayName();
    static std::string GetRandomRoomName(RoomType type);
    static std::string GetRandomRoomString();
};

// The scheme's display names for the screens below the room connection.
class RoomNameDisplay final : public IRoomNameDisplay {
public:
    std::string DisplayRoomName(std::string_view roomName) const override {
        return RoomNameUtility::GetDisplayRoomName(roomName);
    }
};

}  // namespace Kestrune
