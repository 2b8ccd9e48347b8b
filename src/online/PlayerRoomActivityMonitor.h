#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "ui/ports/IPlayerRoomActivityMonitor.h"

// Tells the menu when a player enters or leaves the room.
class PlayerRoomActivityMonitor : public engine::Component, public Kestrune::IPlayerRoomActivityMonitor {
public:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Sink<>& RoomCountChanged() override { return roomCountChanged_; }

private:
    engine::Event<PlayerRoomActivityMonitor> roomCountChanged_;
    engine::Connection entered_, left_;
};
