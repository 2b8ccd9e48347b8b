/*
 * Rebuilds the login calendar's grid from the model and passes claims on to it. UpdateGrid clears
 * the old panels, decides whether the first upcoming reward can be claimed now, adds the panels in
 * order, marks today's one and lays out the grid last.
 */
#include "wolves/daily/DailyRewardController.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Transform.h"
#include "engine/ui/Grid.h"
#include "wolves/daily/DailyPrizePanel.h"
#include "wolves/daily/DailyRewardModel.h"
#include "wolves/daily/DayReward.h"

namespace Kestrune {

namespace {
// Returns null when the prefab can't be instantiated or lacks the component. In the second case
// the object stays in the grid and an error is logged.
DailyPrizePanel* AddPanel(const std::string& prefab, engine::GameObject* grid) {
    engine::GameObject* panel = engine::Prefabs::Instantiate(prefab, grid);
    if (!panel) return nullptr;
    auto* prize = panel->GetComponent<DailyPrizePanel>();
    if (!prize) engine::Log::Error("Daily reward panel template '" + prefab + "' has no DailyPrizePanel");
    return prize;
}
}  // namespace

DailyRewardController::DailyRewardController() = default;
DailyRewardController::~DailyRewardController() = default;

// The model is created on first use, so the saved count is read then and kept in memory for later
// calls.
DailyRewardModel& DailyRewardController::Model() {
    if (!dailyRewardModel) dailyRewardModel = std::make_unique<DailyRewardModel>();
    return *dailyRewardModel;
}

void DailyRewardController::UpdateGrid() {
    engine::ui::Grid* grid = dailyRewardGrid.Get();
    if (!grid) {
        engine::Log::Error("DailyRewardController on '" + Owner().Path() + "' has no grid");
        return;
    }
    engine::GameObject& gridObject = grid->Owner();
    // Deactivated first, so the old panels leave the screen and the layout now, not at the frame's end.
    const std::vector<engine::Transform*> old = gridObject.transform.Children();
    for (engine::Transform* child : old) {
        child->Owner().SetActive(false);
        engine::Destroy(&child->Owner());
    }

    DailyRewardModel& model = Model();
    const std::vector<DayReward> rewards = model.GetRewardsToDisplay();
    // With 0 days claimed the first reward is day 1, so it is claimable and its panel is today's.
    // With 2 claimed the next reward is day 4, not 3, so the default panel stands for today. The
    // default panel also leads once today's claim is made.
    const bool claimable =
        !rewards.empty() && rewards.front().DayNum == model.DaysClaimed() + 1 && !model.ClaimedRewardToday();
    DailyPrizePanel* today = claimable ? nullptr : AddPanel(defaultPrizePanelPrefab, &gridObject);
    for (const DayReward& reward : rewards) {
        DailyPrizePanel* panel = AddPanel(dailyPrizePanelPrefab, &gridObject);
        if (!panel) continue;
        panel->SetReward(reward);
        if (claimable && !today) today = panel;
    }
    // Applied after SetReward, since the text replaces the day number it wrote. The pointer is
    // null when no panel could be made for today.
    if (today) {
        today->SetDayText("Today");
        today->SetBackgroundColour(colorForTodaysReward);
    }
    grid->Reposition();
}

void DailyRewardController::ClaimReward() {
    Model().ClaimReward();
}

}  // namespace Kestrune
