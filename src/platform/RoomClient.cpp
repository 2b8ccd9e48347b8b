#include "platform/RoomClient.h"

#include "engine/Engine.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"

namespace platform {

namespace {
RoomClient* installed = nullptr;
}

RoomClient& RoomClient::Instance() {
    if (installed) return *installed;
    // Nothing installed (a test that does not care): a private in-process service on the current engine.
    static InProcessRoomService service;
    static InProcessRoomClient fallback(service, [](std::function<void()> action) {
        if (auto* e = engine::Engine::Current()) e->MainThread().Post(std::move(action));
    });
    return fallback;
}

bool RoomClient::IsInstalled() {
    return installed != nullptr;
}

void RoomClient::Install(RoomClient* client) {
    installed = client;
}

}  // namespace platform
