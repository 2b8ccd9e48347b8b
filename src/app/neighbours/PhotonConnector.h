#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrune {

// Stand-in for the room connection of the online subsystem. It does the least the loading scene needs:
// it puts the player into the offline room and, once joined, pauses room messages and lets the loader go
// on. The real connector (rooms by type, the previous room, the room list) replaces it.
class PhotonConnector : public engine::Component {
public:
    void ConnectToPhoton();
    void OnDestroy() override;

private:
    void OnJoinedRoom();

    engine::Connection joined_;
    engine::Connection connected_;
};

}  // namespace Kestrune
