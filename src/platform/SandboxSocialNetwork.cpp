/*
 * Imitates a social network by recording each call and queuing one answer for it. Logins, shares
 * and api calls all pass through Answer, which picks the result at once and hands it over later;
 * Init answers by itself and sets the state that Answer checks.
 */
#include "platform/SandboxSocialNetwork.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/MainThreadAnswer.h"

namespace platform {

namespace {}  // namespace

void SandboxSocialNetwork::Init(InitDone done, HideGame hideGame) {
    hideGame_ = std::move(hideGame);
    calls_.push_back({"init", {}, {}, {}});
    initialised_ = initSucceeds;
    const bool ok = initSucceeds;
    PostAnswer("Social network", [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void SandboxSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>&, Done done) {
    Answer({"login", {}, {}, {}}, true, true, std::move(done));
}

void SandboxSocialNetwork::LogInWithPublishPermissions(const std::vector<std::string>&, Done done) {
    Answer({"publish login", {}, {}, {}}, true, true, std::move(done));
}

void SandboxSocialNetwork::ShareLink(const SocialLinkShare& share, Done done) {
    Answer({"link share", share, {}, {}}, true, false, std::move(done));
}

void SandboxSocialNetwork::FeedShare(const SocialFeedShare& share, Done done) {
    Answer({"feed share", {}, share, {}}, true, false, std::move(done));
}

void SandboxSocialNetwork::Api(const std::string& path, const std::string& method, const SocialForm& form,
                               Done done) {
    Answer({"api " + method + " " + path, {}, {}, form}, false, false, std::move(done));
}

// Works out the result from the state at the time of the call; only the notices and the callback
// are left for the queue.
void SandboxSocialNetwork::Answer(Call call, bool dialog, bool logsIn, Done done) {
    const Outcome outcome = nextOutcome;
    engine::Log::Info("Social network: " + call.kind);
    // Read before the call is moved into the record, after which its kind can no longer be relied
    // on.
    const bool isApi = call.kind.rfind("api ", 0) == 0;
    calls_.push_back(std::move(call));
    SocialResult result;
    if (!initialised_) {
        result.error = "The social network is not initialised";
    } else if (outcome == Outcome::Fail) {
        result.error = FAILED_TEXT;
    } else if (outcome == Outcome::Cancel) {
        result.cancelled = true;
    } else {
        if (logsIn) loggedIn_ = true;
        // Logins count too: after one login, the first share gets sandbox-post-2.
        ++posts_;
        if (isApi)
            result.values["id"] = "sandbox-photo-" + std::to_string(posts_);
        else if (!logsIn)
            result.postId = "sandbox-post-" + std::to_string(posts_);
    }
    if (dialog && hideGame_) hideGame_(true);
    // Copied, so the show notice reaches the callback that got the hide notice even if Init
    // replaces it in between.
    HideGame hideGame = dialog ? hideGame_ : HideGame();
    PostAnswer("Social network", [this, done = std::move(done), result, hideGame] {
        // Reset before the callback runs, so an outcome scripted inside the callback is kept for
        // the next operation.
        nextOutcome = Outcome::Ok;
        if (hideGame) hideGame(false);
        if (done) done(result);
    });
}

}  // namespace platform
