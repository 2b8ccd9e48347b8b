/*
 * Returns the registered prompt, or else a sandbox kept for the whole run.
 */
#include "platform/ReviewPrompt.h"

#include "engine/Service.h"
#include "platform/SandboxReviewPrompt.h"

namespace platform {

ReviewPrompt& ReviewPrompt::Get() {
    static SandboxReviewPrompt builtIn;
    return engine::Service<ReviewPrompt>::FindOr(builtIn);
}

}  // namespace platform
