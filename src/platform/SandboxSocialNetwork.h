#pragma once

#include <string>
#include <vector>

#include "platform/SocialNetwork.h"

namespace platform {

// The social network of this machine and of tests. Every operation is recorded and answered at the
// next frame on the main thread with the scripted outcome. The outcome holds for the operations
// started until the first of them is answered (a login asks twice at once), then goes back to Ok. A dialog
// operation (login, share) raises the hide-game notice before it answers and the show notice with the answer.
class SandboxSocialNetwork final : public SocialNetwork {
public:
    enum class Outcome { Ok = 0, Cancel = 1, Fail = 2 };
    static constexpr const char* FAILED_TEXT = "The sandbox social network refused the request";
    static constexpr const char* CANCELLED_TEXT = "cancelled";

    // One recorded operation: its kind ("init", "login", "publish login", "link share", "feed share",
    // "api POST me/photos") and what it carried.
    struct Call {
        std::string kind;
        SocialLinkShare link;
        SocialFeedShare feed;
        SocialForm form;
    };

    Outcome nextOutcome = Outcome::Ok;
    bool initSucceeds = true;

    bool IsInitialized() const override { return initialised_; }
    void Init(InitDone done, HideGame hideGame) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Done done) override;
    void ShareLink(const SocialLinkShare& share, Done done) override;
    void FeedShare(const SocialFeedShare& share, Done done) override;
    void Api(const std::string& path, const std::string& method, const SocialForm& form, Done done) override;

    const std::vector<Call>& Calls() const { return calls_; }
    int Activations() const { return activations_; }
    void LogOut() { loggedIn_ = false; }

private:
    // Answers at the next frame with the scripted outcome.
    void Answer(Call call, bool dialog, bool logsIn, Done done);

    bool initialised_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
    int posts_ = 0;
    HideGame hideGame_;
    std::vector<Call> calls_;
};

}  // namespace platform
