#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Kestrune {

// What the energy refill popup and the chest shop use of the rewarded ads and their remote switches
// (the ads sit above these layers and implement it: engine::Service<IRewardedAds>). With none
// installed every ad button stays hidden, every switch reads off, and that is logged once.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    // The ad network has started (remote configuration allowing).
    virtual bool AdsEnabled() const = 0;
    virtual bool RemoteSwitch(std::string_view key) const = 0;
    // A remote whole number; none when the configuration holds no value for the key.
    virtual std::optional<int> RemoteNumber(std::string_view key) const = 0;
    // Arms the watch-ad button the scene placed on `button` with what a watched ad pays.
    virtual void ArmAdButton(engine::GameObject& button, std::function<void()> reward) = 0;
    // Adds a watch-ad button of `placement` to `container`, started by `beginButton`, and arms it.
    virtual void AddAdButton(engine::GameObject& container, engine::ui::Button& beginButton,
                             std::string_view placement, std::function<void()> reward) = 0;
    virtual void HideAdButton(engine::GameObject& button) = 0;

    // The installed ads, else the null ads above.
    static IRewardedAds& Get();
};

}  // namespace Kestrune
