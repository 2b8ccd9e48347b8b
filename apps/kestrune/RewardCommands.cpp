/*
 * Loads the exchange offers at start, then adds the loyalty level, points and daily drop to
 * `look`. Both lines are read from the scene when the callback runs, and each is left out when its
 * source is absent.
 */
#include "RewardCommands.h"

#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "wolves/currencies/SupplyExchangeOffers.h"
#include "wolves/daily/DailyRewardTimer.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace kestrune_app {

namespace {

// The bank is reached through its UI group, so a scene without that group yields null and no vip
// line.
Kestrune::LoyaltyPointsBank* SceneBank(engine::Engine& engine) {
    auto* group = engine.FindObjectOfType<Kestrune::LoyaltyPointsUIParent>(true);
    return group ? group->Bank() : nullptr;
}

std::string DescribeRewards(engine::Engine& engine) {
    std::string text;
    if (Kestrune::LoyaltyPointsBank* bank = SceneBank(engine))
        text += "  vip: level " + std::to_string(bank->LoyaltyLevel()) + " | " +
                std::to_string(bank->LoyaltyPoints()) + " points\n";
    // A timer whose next drop time is not set prints nothing; once set, "due" replaces the time
    // while a drop is available.
    if (auto* timer = engine.FindObjectOfType<Kestrune::DailyRewardTimer>(true);
        timer && timer->NextDropTimeSet())
        text += "  daily drop: " +
                (timer->DropAvailable() ? std::string("due") : "next at " + timer->NextDropTime().ToText()) +
                "\n";
    return text;
}

}  // namespace

void InstallRewards(FrontEnd& frontEnd) {
    // The return matters: after a failed load the start is stopped and no look section is
    // registered.
    if (!Kestrune::SupplyExchangeOffers::Load(KESTRUNE_ASSETS_DIR)) {
        frontEnd.StopStart(std::string("the exchange offers in assets/") +
                           Kestrune::SupplyExchangeOffers::FILE_NAME + " could not be read (see the log)");
        return;
    }
    frontEnd.AddLookSection([&frontEnd] { return DescribeRewards(frontEnd.Engine()); });
}

}  // namespace kestrune_app
