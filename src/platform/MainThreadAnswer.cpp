/*
 * Queues an answer on the engine's main thread, tied on request to the life of its sender.
 */
#include "platform/MainThreadAnswer.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

void PostAnswer(std::string_view service, std::function<void()> action, const std::shared_ptr<int>& alive) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Warning(std::string(service) + ": no engine to answer on");
        return;
    }
    if (!alive) {
        engine->MainThread().Post(std::move(action));
        return;
    }
    // The queue holds a weak pointer, as a shared one would keep the token alive and the test
    // could never fail.
    engine->MainThread().Post([token = std::weak_ptr<int>(alive), action = std::move(action)] {
        if (token.lock()) action();
    });
}

}  // namespace platform
