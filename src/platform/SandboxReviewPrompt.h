#pragma once

#include <string>

#include "platform/ReviewPrompt.h"

namespace platform {

// The review prompt of this machine and of tests: records every request and launch and answers on
// the main thread at the next frame with a scriptable outcome.
class SandboxReviewPrompt final : public ReviewPrompt {
public:
    // Outcomes of the next calls.
    std::string requestError;  // empty: the request succeeds
    bool launchSucceeds = true;

    int RequestCount() const { return requests_; }
    int LaunchCount() const { return launches_; }
    const std::string& LastLaunchedToken() const { return lastToken_; }

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

private:
    int requests_ = 0;
    int launches_ = 0;
    std::string lastToken_;
};

}  // namespace platform
