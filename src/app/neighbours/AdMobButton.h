#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace Kestrune {

// Stand-in for the watch-ad button of the rewarded ads. Ads are not connected, so no placement ever
// has an ad loaded: armed with its placement switched on remotely, the button shows and stays
// disabled; switched off (the default), it hides its container. The reward action is kept for the
// ads to run.
class AdMobButton : public engine::Component {
public:
    // The placements' remote switches; none is on until remote configuration and the ads arrive.
    static inline std::map<std::string, bool, std::less<>> placementSwitches;

    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<engine::ui::Button> beginAdButton;
    std::string adName;
    std::function<void()> rewardAction;
    bool initialised = false;

    bool CheckAdConfig() const {
        const auto it = placementSwitches.find(adName);
        return it != placementSwitches.end() && it->second;
    }

    void Initialise(std::function<void()> action, std::string placement, engine::ui::Button* startButton,
                    engine::GameObject* container) {
        adName = std::move(placement);
        beginAdButton = startButton;
        buttonContainer = container;
        rewardAction = std::move(action);
        if (!CheckAdConfig()) {
            Hide();
            return;
        }
        // No ad ever loads here: the button waits, disabled.
        if (beginAdButton) beginAdButton->SetIsEnabled(false);
        if (buttonContainer) buttonContainer->SetActive(true);
        initialised = true;
    }

    void Hide() {
        if (buttonContainer) buttonContainer->SetActive(false);
    }
};

}  // namespace Kestrune
