#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class BarDisplay;
class DynamicLocalizedUILabel;
class Quest;

// One quest of the quest log: its text, its experience, its bar and the one button that fits its
// state (go while it runs, claim once it is done).
class QuestPanel : public engine::Component {
public:
    engine::Ref<DynamicLocalizedUILabel> questDescription;
    engine::Ref<engine::ui::Label> xpReward;
    engine::Ref<engine::ui::Button> goButton;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<BarDisplay> progressBar;

    void SetQuest(const Quest& quest, int xpReward);
    void SetQuestName(const Quest& quest);
    void SetProgress(int current, int completion);

    int QuestIndex() const { return questIndex_; }
    int QuestTypeNumber() const { return questType_; }

private:
    int questIndex_ = -1;
    int questType_ = -1;
};

}  // namespace Kestrune
