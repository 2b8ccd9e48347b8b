#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "progression/events/TimedEvent.h"
#include "progression/quests/QuestChest.h"
#include "progression/quests/QuestModel.h"

namespace Kestrune {

class CountdownTimer;

// The daily book: up to five generated quests a day, sized from the day's feed budget, and the daily
// chest they fill. The day runs one day of the game clock from the deal ("ExpiryForDailyQuestExpiry").
class DailyQuestModel : public QuestModel {
public:
    static constexpr std::string_view QUEST_TYPES = "QuestTypes";
    static constexpr std::string_view DAILY_QUEST_EXPIRY = "DailyQuestExpiry";
    static constexpr std::chrono::microseconds DailyQuestPeriod = std::chrono::hours(24);

    explicit DailyQuestModel(IQuestHub& hub);

    std::string_view PrefsPrefix() const override { return "Daily"; }

    // Deals a new day: the old quests' keys deleted, the day restarted, OnNewQuests raised.
    void CreateNewDailyQuests();
    static int GetNumQuestsInArray(const std::vector<int>& types);
    // None only when the day's timer could not be made.
    std::shared_ptr<CountdownTimer> GetCountdownTimer() const;
    void OnLevelUp(int newLevel) { currentPlayerLevel = newLevel; }

    std::optional<QuestChest> CurrentQuestChest;

protected:
    void SetCurrentQuestList() override;

private:
    void CreateDailyQuests();
    // False when the saved kinds or quantities cannot be trusted, so the caller deals afresh.
    bool LoadDailyQuests(const std::vector<int>& types);
    void SaveDailyQuests();

    std::optional<TimedEvent> dailyEvent;
    engine::Connection levelConnection_;
};

}  // namespace Kestrune
