#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/framework/UIParent.h"
#include "ui/ports/InterfaceRef.h"
#include "wolves/currencies/IOversightHub.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class DailyRewardController;
class DailyRewardTimer;

// The daily reward dialog: the free drop of gold and gems for the player's level and the login
// calendar. A claim pays the drop every time and the calendar at most once a day, then sets the next
// drop and folds the dialog.
class DailyRewardDialog : public UIParent {
public:
    // The game's model, whose player level sizes the drop; found in the scene at creation when not wired.
    InterfaceRef<IOversightHub> oversightModel;
    engine::Ref<DailyRewardTimer> dropTimer;
    engine::Ref<engine::ui::Label> description;
    engine::Ref<engine::ui::Label> horseshoeAmount;
    engine::Ref<engine::ui::Label> gemAmount;

    // Only while the dialog shows, so taps during its fold cannot pay twice.
    void Claim();
    void SetDropAmounts();
    int GetHorseshoeDropAmount() const;
    int GetGemDropAmount() const;
    void SetDailyRewards();
    void SetDescription();
    static std::string DescriptionText();

    void OnCreate() override;
    void ShowChildren() override;

private:
    int PlayerLevel() const;

    engine::Ref<DailyRewardController> dailyRewards;
};

}  // namespace Kestrune
