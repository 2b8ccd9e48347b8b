#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the post-battle reward screen: the victory screen is only logged and closes at once.
class RewardScreenController : public engine::Component {
public:
    engine::Event<> PostBattleScreenExited;

    void ShowPostBattleVictoryScreen() {
        engine::Log::Info("The victory screen is not built yet");
        PostBattleScreenExited.Raise();
    }
};

}  // namespace Kestrune
