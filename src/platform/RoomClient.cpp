/*
 * Chooses the client the game talks to, and lists a room's players by probing numbers.
 */
#include "platform/RoomClient.h"

#include "engine/Engine.h"
#include "engine/Service.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"

namespace platform {

RoomClient& RoomClient::Instance() {
    if (RoomClient* registered = engine::Service<RoomClient>::Find()) return *registered;
    // Declared before the client that uses it, so it is destroyed after it.
    static InProcessRoomService service;
    static InProcessRoomClient fallback(service, [](std::function<void()> action) {
        // The engine is looked up at each post; with none current the action is dropped.
        if (auto* e = engine::Engine::Current()) e->MainThread().Post(std::move(action));
    });
    return fallback;
}

std::vector<int> RoomClient::PlayerNumbers() const {
    constexpr int NUMBERS_HANDED_OUT = 256;
    std::vector<int> numbers;
    // Gaps are skipped: players 1 and 3 give {1, 3}.
    for (int actor = 1; actor <= NUMBERS_HANDED_OUT; ++actor)
        if (PlayerName(actor)) numbers.push_back(actor);
    return numbers;
}

bool RoomClient::IsInstalled() {
    return engine::Service<RoomClient>::Find() != nullptr;
}

}  // namespace platform
