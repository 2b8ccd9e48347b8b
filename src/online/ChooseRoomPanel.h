#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/RoomInfo.h"

namespace engine::ui {
class Button;
class Grid;
class TextInput;
}  // namespace engine::ui

namespace Kestrune {

class IRoomTrip;
class PhotonConnector;

// The loading scene's room list: one row per listed room (its name, its players, a join button while
// it has room) and a field for creating a room of one's own name. A name that fails the profanity test
// bans the field for good; the create button then uses the random name left in it.
class ChooseRoomPanel : public engine::Component {
public:
    static constexpr std::string_view ROOM_NAME_BAN_KEY = "RoomNameBan";
    static constexpr std::size_t MAX_ROOM_NAME_LENGTH = 30;
    static constexpr std::string_view ROW_TEMPLATE = "RoomRow";

    void OnBegin() override;

    void UpdateRoomList(const std::vector<platform::RoomInfo>& rooms);
    void CreateRoom();
    void JoinRoom(const platform::RoomInfo& room);
    void DisableRoomNameInput();

    engine::Ref<engine::ui::TextInput> roomNameInput;
    engine::Ref<engine::ui::Button> createRoomButton;
    engine::Ref<engine::ui::Grid> roomListGrid;
    std::string rowTemplate = std::string(ROW_TEMPLATE);
    bool customRoomNameBan = false;
    engine::Ref<PhotonConnector> photonConnector;
    engine::Ref<engine::Component> trans;  // the loading scene, as an IRoomTrip

    // The rooms of the rows shown, in row order.
    const std::vector<platform::RoomInfo>& ShownRooms() const { return shownRooms_; }

private:
    IRoomTrip& Trip() const;
    void ClearRows();

    std::vector<platform::RoomInfo> shownRooms_;
};

}  // namespace Kestrune
