#pragma once

#include <string>

#include "app/neighbours/VIPSubscriptionController.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "wolves/SupplyContainer.h"
#include "world/AnimalPrey.h"

namespace Kestrune {

// Stand-in for the rewards' post-hunt screen: there is no screen yet, so the hunt's meat (a draw from
// the prey's range, doubled for VIP) is granted at once and the screen counts as left a frame later.
class RewardScreenController : public engine::Component {
public:
    engine::Event<> PostBattleScreenExited;

    void ShowHuntRewardSequence(AnimalPrey& prey) {
        const int meat = engine::Random::Shared().Range(prey.MinMeat, prey.MaxMeat);
        const VIPSubscriptionController* vip = VIPSubscriptionController::Instance();
        const int granted = vip && vip->vipSubType != 0 ? 2 * meat : meat;
        SupplyContainer::MeatSupply().AddSupply(granted, true);
        engine::Log::Info("The hunt brought " + std::to_string(granted) + " meat");
        StartRoutine(LeaveNextFrame());
    }

private:
    engine::Routine LeaveNextFrame() {
        co_await engine::NextFrame();
        PostBattleScreenExited.Raise();
    }
};

}  // namespace Kestrune
