#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/RewardedAdNetwork.h"

namespace platform {

// The ad network of this machine and of tests: every load fills and every shown ad plays to its end
// (opening, reward, closed), each answer at the next frame, unless the next load or show is scripted
// to fail. It keeps the requests it was given, so a reader can see how ads were asked for.
class SandboxAdNetwork final : public RewardedAdNetwork {
public:
    static constexpr const char* NO_FILL_MESSAGE = "No fill";
    static constexpr const char* SHOW_FAILED_MESSAGE = "The ad could not be shown";

    struct Request {
        std::string adUnitId;
        AdRequest request;
    };

    // Scripted outcomes, each for the next load or show only.
    bool noFillNextLoad = false;
    bool failNextShow = false;
    // Set: the network never answers its initialisation.
    bool neverInitialise = false;

    void Initialize(std::function<void()> initialised) override;
    std::unique_ptr<RewardedAd> CreateAd(const std::string& adUnitId) override;

    const std::vector<Request>& Requests() const { return requests_; }
    int AdsShown() const { return shown_; }

private:
    class Ad;

    std::vector<Request> requests_;
    int shown_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace platform
