/*
 * Counts review requests and launches and answers each through PostAnswer, with the outcome copied
 * when the call is made.
 */
#include "platform/SandboxReviewPrompt.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/MainThreadAnswer.h"

namespace platform {

namespace {
// The store answers asynchronously; the sandbox does the same through the main-thread queue.
}  // namespace

void SandboxReviewPrompt::RequestReviewFlow(RequestDone done) {
    ++requests_;
    engine::Log::Info("Review prompt: review flow requested");
    const std::string error = requestError;
    // The number is copied, so two requests in one frame get the tokens sandbox-review-1 and
    // sandbox-review-2. The queued answer uses no member and does not need this object to be
    // alive.
    const int number = requests_;
    PostAnswer("Review prompt", [done = std::move(done), error, number] {
        if (!done) return;
        if (error.empty())
            done(ReviewInfo{"sandbox-review-" + std::to_string(number)}, {});
        else
            done(std::nullopt, error);
    });
}

void SandboxReviewPrompt::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    ++launches_;
    lastToken_ = info.token;
    engine::Log::Info("Review prompt: review flow launched");
    const bool ok = launchSucceeds;
    PostAnswer("Review prompt", [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

}  // namespace platform
