#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Grid;
}

namespace Kestrune {

class DailyRewardModel;

// Owns the login calendar and fills the dialog's grid with the days still ahead; the first panel
// stands for today.
class DailyRewardController : public engine::Component {
public:
    DailyRewardController();
    ~DailyRewardController() override;

    // Prefab names of the two panel templates.
    std::string dailyPrizePanelPrefab;
    std::string defaultPrizePanelPrefab;
    engine::Color colorForTodaysReward{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Ref<engine::ui::Grid> dailyRewardGrid;

    DailyRewardModel& Model();
    void UpdateGrid();
    // The next calendar day, at most once per game-clock day.
    void ClaimReward();

private:
    std::unique_ptr<DailyRewardModel> dailyRewardModel;
};

}  // namespace Kestrune
