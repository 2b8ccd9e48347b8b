#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

class OfferController;
class PlayerLevelUpPanel;

// Decides when offers are put in front of the player: starts the groups a second after the main
// scene opens, then shows a group (or the limited-time event screen) after the main tutorial's skip
// or, once it is over, after each level-up OK, unless the feedback question is due.
class OfferEventListener : public engine::Component {
public:
    static constexpr float START_DELAY = 1.0f;
    static constexpr float SHOW_DELAY = 2.0f;
    static constexpr float AFTER_SKIP_DELAY = 1.0f;

    // The main tutorial sits beside the offers, so the scene hands it over as two calls: whether it
    // is over and not running in this scene, and a subscription to its completion (true: skipped).
    using TutorialCompletedSource = std::function<engine::Connection(std::function<void(bool skipped)>)>;

    engine::Ref<OfferController> offerController;
    std::function<bool()> tutorialComplete;
    TutorialCompletedSource tutorialCompleted;
    engine::Ref<PlayerLevelUpPanel> playerLevelUpPanel;
    // Off only for scripted play and tests that are not about offers: the groups are still listed,
    // but nothing opens by itself.
    bool automaticDraws = true;

    void OnBegin() override;

private:
    engine::Routine Listen();
    engine::Routine After(float seconds, std::function<void()> action);
    void SubscribeLevelUp();
    void OnLevelUpOk();
    void Draw(std::function<void(OfferController&)> show);

    std::vector<engine::Connection> connections_;
    bool levelUpHooked_ = false;
};

}  // namespace Kestrune
