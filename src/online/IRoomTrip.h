#pragma once

#include <optional>
#include <vector>

#include "online/RoomType.h"
#include "platform/RoomInfo.h"

namespace Kestrune {

// The loading scene as the room connection sees it: what the trip asks for and where to go on once a
// room is joined. Implemented by the loading scene (app); NullRoomTrip stands in when it is missing.
class IRoomTrip {
public:
    virtual ~IRoomTrip() = default;
    virtual bool OfflineScene() const = 0;
    virtual bool ShowRoomList() const = 0;
    virtual bool LookingForSoloRoom() const = 0;
    virtual RoomType RoomTypeToJoin() const = 0;
    virtual std::optional<platform::RoomInfo> PreviousRoom() const = 0;
    virtual void LoadNextScene() = 0;
    virtual void UpdateRoomList(const std::vector<platform::RoomInfo>& rooms) = 0;
    virtual void HideRoomPanel() = 0;
};

// No loading scene: an online main-room trip that goes nowhere, logged once.
class NullRoomTrip final : public IRoomTrip {
public:
    static NullRoomTrip& Shared();
    bool OfflineScene() const override { return false; }
    bool ShowRoomList() const override { return false; }
    bool LookingForSoloRoom() const override { return false; }
    RoomType RoomTypeToJoin() const override { return RoomType::MAIN; }
    std::optional<platform::RoomInfo> PreviousRoom() const override { return std::nullopt; }
    void LoadNextScene() override;
    void UpdateRoomList(const std::vector<platform::RoomInfo>&) override {}
    void HideRoomPanel() override {}

private:
    bool logged_ = false;
};

}  // namespace Kestrune
