#include "platform/ReviewPrompt.h"

#include "platform/SandboxReviewPrompt.h"

namespace platform {

namespace {
ReviewPrompt*& Installed() {
    static ReviewPrompt* installed = nullptr;
    return installed;
}
}  // namespace

ReviewPrompt& ReviewPrompt::Get() {
    static SandboxReviewPrompt builtIn;
    return Installed() ? *Installed() : builtIn;
}

void ReviewPrompt::Install(ReviewPrompt* prompt) {
    Installed() = prompt;
}

}  // namespace platform
