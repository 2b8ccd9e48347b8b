/*
 * Reacts to a lost room connection with a rejoin attempt or a switch to the offline main scene.
 * ConnectionFailed records whether the cause allows a rejoin, and OnDisconnected acts on that.
 * Joining a room clears the attempt count, so a later drop gets its own attempt.
 */
#include "online/LostConnectionHandler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/RoomClient.h"
#include "ui/ports/ISceneLoader.h"

namespace Kestrune {

namespace {
constexpr const char* MAIN_SCENE = "MainScene";
}

void LostConnectionHandler::OnCreate() {
    auto& client = platform::RoomClient::Instance();
    failed_ = client.ConnectionFailed.Subscribe([this](platform::DisconnectCause cause) {
        // rejoin starts false, so a disconnect with no earlier ConnectionFailed goes straight to
        // offline play.
        rejoin = cause != platform::DisconnectCause::DisconnectByServerUserLimit &&
                 cause != platform::DisconnectCause::DisconnectByServerLogic;
    });
    disconnected_ = client.Disconnected.Subscribe([this](platform::DisconnectCause) { OnDisconnected(); });
    joined_ = client.JoinedRoom.Subscribe([this] { rejoinAttempts = 0; });
    joinFailed_ = client.JoinRoomFailed.Subscribe([this](const std::string&) {
        // A failure with no attempt made yet may still use the one allowed; after an attempt it
        // means the rejoin itself failed.
        if (rejoinAttempts == 0)
            OnDisconnected();
        else
            SwitchToOfflineMode();
    });
}

void LostConnectionHandler::OnDestroy() {
    for (auto* c : {&failed_, &disconnected_, &joined_, &joinFailed_}) c->Disconnect();
}

void LostConnectionHandler::OnDisconnected() {
    if (rejoin && rejoinAttempts < MAX_REJOIN_ATTEMPTS) {
        // Counted before the call, so a reconnect that cannot even start uses up the attempt too.
        ++rejoinAttempts;
        if (platform::RoomClient::Instance().ReconnectAndRejoin()) {
            engine::Log::Info("The room connection was lost; rejoining the room");
            return;
        }
    }
    SwitchToOfflineMode();
}

void LostConnectionHandler::SwitchToOfflineMode() {
    // Other scenes are left alone; the offline reload replaces the main scene alone.
    if (engine::Engine::Get().ActiveSceneName() != MAIN_SCENE) return;
    if (ISceneLoader* loader = engine::Service<ISceneLoader>::Get()) loader->LoadMainSceneOffline();
}

}  // namespace Kestrune
