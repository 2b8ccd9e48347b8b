/*
 * Supplies the rewarded ads, or a null object that answers every query with off or no value and
 * hides each button it is given. Callers therefore need no null test.
 */
#include "wolves/currencies/IRewardedAds.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullRewardedAds final : public IRewardedAds {
public:
    bool AdsEnabled() const override {
        Report();
        return false;
    }
    bool RemoteSwitch(std::string_view) const override {
        Report();
        return false;
    }
    std::optional<int> RemoteNumber(std::string_view) const override {
        Report();
        return std::nullopt;
    }
    // The reward callback is dropped without being called, so nothing is paid out.
    void ArmAdButton(engine::GameObject& button, std::function<void()>) override { HideAdButton(button); }
    void AddAdButton(engine::GameObject& container, engine::ui::Button&, std::string_view,
                     std::function<void()>) override {
        // Hides the whole container, and with it whatever else it holds.
        HideAdButton(container);
    }
    void HideAdButton(engine::GameObject& button) override {
        Report();
        button.SetActive(false);
    }

private:
    void Report() const {
        if (reported_) return;
        reported_ = true;
        engine::Log::Warning("Rewarded ads are not installed: ad buttons stay hidden and ad switches off");
    }
    // Mutable because the const queries report too; the null object is static, so one warning
    // serves the whole run.
    mutable bool reported_ = false;
};

}  // namespace

IRewardedAds& IRewardedAds::Get() {
    static NullRewardedAds none;
    if (IRewardedAds* ads = engine::Service<IRewardedAds>::Find()) return *ads;
    return none;
}

}  // namespace Kestrune
