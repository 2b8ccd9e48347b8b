#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

// The sandbox services answer as the real ones do: later, on the game's main thread. With `alive`
// given, an answer still queued when its sender is gone (the pointer expired) is dropped; with no
// engine running the answer is lost and that is logged under `service`.
void PostAnswer(std::string_view service, std::function<void()> action,
                const std::shared_ptr<int>& alive = nullptr);

}  // namespace platform
