#include "RewardCommands.h"

#include <charconv>
#include <optional>
#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "wolves/DailyRewardTimer.h"
#include "wolves/LoyaltyPointsBank.h"
#include "wolves/LoyaltyPointsUIParent.h"
#include "wolves/SupplyExchangeOffers.h"

namespace kestrune_app {

namespace {

Kestrune::LoyaltyPointsBank* SceneBank(engine::Engine& engine) {
    auto* group = engine.FindObjectOfType<Kestrune::LoyaltyPointsUIParent>(true);
    return group ? group->Bank() : nullptr;
}

std::string DescribeRewards(engine::Engine& engine) {
    std::string text;
    if (Kestrune::LoyaltyPointsBank* bank = SceneBank(engine))
        text += "  vip: level " + std::to_string(bank->LoyaltyLevel()) + " | " +
                std::to_string(bank->LoyaltyPoints()) + " points\n";
    if (auto* timer = engine.FindObjectOfType<Kestrune::DailyRewardTimer>(true);
        timer && timer->NextDropTimeSet())
        text += "  daily drop: " +
                (timer->DropAvailable() ? std::string("due") : "next at " + timer->NextDropTime().ToText()) +
                "\n";
    return text;
}

}  // namespace

void InstallRewards(FrontEnd& frontEnd) {
    if (!Kestrune::SupplyExchangeOffers::Load(KESTRUNE_ASSETS_DIR)) {
        frontEnd.StopStart(std::string("the exchange offers in assets/") +
                           Kestrune::SupplyExchangeOffers::FILE_NAME + " could not be read (see the log)");
        return;
    }
    frontEnd.AddLookSection([&frontEnd] { return DescribeRewards(frontEnd.Engine()); });
    frontEnd.AddCommand(
        "addvip", "addvip POINTS", "grant loyalty (VIP) points, as the store does for a purchase",
        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
            int points = -1;
            const std::string word = args.size() == 1 ? args[0] : std::string();
            const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), points);
            if (word.empty() || problem != std::errc() || end != word.data() + word.size() || points < 0) {
                error = "addvip needs a whole number of points, e.g. `addvip 100`";
                return false;
            }
            Kestrune::LoyaltyPointsBank* bank = SceneBank(frontEnd.Engine());
            if (!bank) {
                error = "there are no loyalty points in this scene";
                return false;
            }
            bank->GrantPoints(points);
            return true;
        });
}

}  // namespace kestrune_app
