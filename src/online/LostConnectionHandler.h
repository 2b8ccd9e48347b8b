#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/DisconnectCause.h"

namespace Kestrune {

// Wins a lost room connection back once: a drop for any cause but the server's user limit or its own
// logic gets one reconnect-and-rejoin; otherwise, or when that fails, the main scene plays offline.
class LostConnectionHandler : public engine::Component {
public:
    static constexpr int MAX_REJOIN_ATTEMPTS = 1;

    void OnCreate() override;
    void OnDestroy() override;

    void SwitchToOfflineMode();

    bool rejoin = false;
    int rejoinAttempts = 0;

private:
    void OnDisconnected();

    engine::Connection failed_, disconnected_, joined_, joinFailed_;
};

}  // namespace Kestrune
