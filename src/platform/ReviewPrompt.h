#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// What the store hands back from a review request, needed to launch the prompt.
struct ReviewInfo {
    std::string token;
};

// The store's in-app review prompt: request the flow, then launch it with the returned information.
// Results arrive on the main thread (posted through the engine's dispatcher); the store decides
// whether the prompt is actually shown.
class ReviewPrompt {
public:
    // A failed request gives no info and the error text.
    using RequestDone = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    using LaunchDone = std::function<void(bool ok)>;

    virtual ~ReviewPrompt() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;

    // The prompt registered with engine::Service<ReviewPrompt> (not owned), or by default a sandbox.
    static ReviewPrompt& Get();
};

}  // namespace platform
