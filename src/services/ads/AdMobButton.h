#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Grid;
}  // namespace ui
}  // namespace engine

namespace Kestrune::Ads {

class AdMobAdContainer;
class AdMobManager;

// The watch-ad button: armed by its screen with the action a watched ad pays and a placement, it
// shows while the placement's switch is on, is enabled once an ad is loaded, shows the ad on a press
// and pays once the ad has both rewarded and closed (or at the next pause or resume after the reward),
// so the reward is paid and saved in the frame it is won.
class AdMobButton : public engine::Component {
public:
    static constexpr double BEGIN_DELAY = 0.25;
    static constexpr double VIEW_WINDOW = 3.0;
    static constexpr const char* VIEWED_EVENT = "ad_button_viewed";

    engine::Ref<engine::GameObject> buttonContainer;
    engine::Ref<engine::ui::Grid> buttonGrid;
    engine::Ref<engine::ui::Button> beginAdButton;
    bool giveReward = false;
    std::string adName;
    std::function<void()> rewardAction;
    bool initialised = false;

    void Initialise(std::function<void()> action, std::string placement, engine::ui::Button* startButton,
                    engine::GameObject* container);
    void Initialise(std::function<void()> action);
    void Hide();
    bool CheckAdConfig() const;

    // What a player meets: hidden, loading or ready.
    std::string StateName() const;

    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    AdMobAdContainer* Container() const;
    void EnableBeginButton();
    void OnLoaded();
    void OnPressed();
    void OnReward();
    void OnClosed();
    void OnNewAd();
    void PayReward();
    engine::Routine BeginAfterDelay();
    engine::Routine WaitToLogView();

    engine::Ref<AdMobManager> manager_;
    AdMobAdContainer* adContainer_ = nullptr;
    bool closed_ = false;
    engine::Connection loaded_;
    engine::Connection reward_;
    engine::Connection closedConnection_;
    engine::RoutineHandle initWaitCo;
};

}  // namespace Kestrune::Ads
