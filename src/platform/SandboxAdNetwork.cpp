/*
 * Plays the part of an ad network without showing anything: each call decides its outcome at once
 * and queues the matching events through PostAnswer. Ads write their requests and show counts into
 * the network that made them, and use up its scripted failures.
 */
#include "platform/SandboxAdNetwork.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/MainThreadAnswer.h"

namespace platform {

namespace {

// An answer still queued when its sender is gone is dropped.

}  // namespace

// Holds a plain reference to its network, so the network must outlive every ad it creates.
class SandboxAdNetwork::Ad final : public RewardedAd {
public:
    Ad(SandboxAdNetwork& network, std::string adUnitId) : network_(network), adUnitId_(std::move(adUnitId)) {}

    void Load(const AdRequest& request) override {
        network_.requests_.push_back({adUnitId_, request});
        const bool fill = !network_.noFillNextLoad;
        // The flag is used up when the load is asked for, not when it is answered, so two loads in
        // one frame can end differently.
        network_.noFillNextLoad = false;
        PostAnswer(
            "Sandbox ads",
            [this, fill] {
                if (!fill) {
                    OnAdFailedToLoad.Raise(NO_FILL_MESSAGE);
                    return;
                }
                loaded_ = true;
                OnAdLoaded.Raise();
            },
            alive_);
    }
    bool IsLoaded() const override { return loaded_ && !shown_; }
    void Show() override {
        // An ad plays once: showing it before it has loaded, or a second time, fails even with no
        // scripted failure.
        const bool fail = !IsLoaded() || network_.failNextShow;
        network_.failNextShow = false;
        if (fail) {
            PostAnswer(
                "Sandbox ads", [this] { OnAdFailedToShow.Raise(SHOW_FAILED_MESSAGE); }, alive_);
            return;
        }
        // Set before the answer is queued, so a second Show in the same frame already fails.
        shown_ = true;
        ++network_.shown_;
        PostAnswer(
            "Sandbox ads",
            [this] {
                OnAdOpening.Raise();
                OnUserEarnedReward.Raise();
                OnAdClosed.Raise();
            },
            alive_);
    }

private:
    SandboxAdNetwork& network_;
    std::string adUnitId_;
    bool loaded_ = false;
    bool shown_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

void SandboxAdNetwork::Initialize(std::function<void()> initialised) {
    if (neverInitialise) return;
    PostAnswer(
        "Sandbox ads",
        [initialised = std::move(initialised)] {
            if (initialised) initialised();
        },
        alive_);
}

std::unique_ptr<RewardedAd> SandboxAdNetwork::CreateAd(const std::string& adUnitId) {
    return std::make_unique<Ad>(*this, adUnitId);
}

}  // namespace platform
