#include "platform/SandboxAdNetwork.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

namespace {

// An answer still queued when its sender is gone is dropped.
void PostToMainThread(const std::shared_ptr<int>& alive, std::function<void()> action) {
    if (engine::Engine* engine = engine::Engine::Current())
        engine->MainThread().Post([token = std::weak_ptr<int>(alive), action = std::move(action)] {
            if (token.lock()) action();
        });
    else
        engine::Log::Warning("Sandbox ads: no engine to answer on");
}

}  // namespace

class SandboxAdNetwork::Ad final : public RewardedAd {
public:
    Ad(SandboxAdNetwork& network, std::string adUnitId) : network_(network), adUnitId_(std::move(adUnitId)) {}

    void Load(const AdRequest& request) override {
        network_.requests_.push_back({adUnitId_, request});
        const bool fill = !network_.noFillNextLoad;
        network_.noFillNextLoad = false;
        PostToMainThread(alive_, [this, fill] {
            if (!fill) {
                OnAdFailedToLoad.Raise(NO_FILL_MESSAGE);
                return;
            }
            loaded_ = true;
            OnAdLoaded.Raise();
        });
    }
    bool IsLoaded() const override { return loaded_ && !shown_; }
    void Show() override {
        const bool fail = !IsLoaded() || network_.failNextShow;
        network_.failNextShow = false;
        if (fail) {
            PostToMainThread(alive_, [this] { OnAdFailedToShow.Raise(SHOW_FAILED_MESSAGE); });
            return;
        }
        shown_ = true;
        ++network_.shown_;
        PostToMainThread(alive_, [this] {
            OnAdOpening.Raise();
            OnUserEarnedReward.Raise();
            OnAdClosed.Raise();
        });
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
    PostToMainThread(alive_, [initialised = std::move(initialised)] {
        if (initialised) initialised();
    });
}

std::unique_ptr<RewardedAd> SandboxAdNetwork::CreateAd(const std::string& adUnitId) {
    return std::make_unique<Ad>(*this, adUnitId);
}

}  // namespace platform
