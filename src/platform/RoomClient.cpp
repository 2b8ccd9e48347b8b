#include "platform/RoomClient.h"

#include "engine/Engine.h"
#include "engine/Service.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"

namespace platform {

RoomClient& RoomClient::Instance() {
    if (RoomClient* registered = engine::Service<RoomClient>::Find()) return *registered;
    static InProcessRoomService service;
    static InProcessRoomClient fallback(service, [](std::function<void()> action) {
        if (auto* e = engine::Engine::Current()) e->MainThread().Post(std::move(action));
    });
    return fallback;
}

bool RoomClient::IsInstalled() {
    return engine::Service<RoomClient>::Find() != nullptr;
}

}  // namespace platform
