/*
 * Shows the free currency drop beside the login calendar and pays both on a claim. The drop's size
 * comes from the difficulty tables at the player's level, which is read from the hub whenever an
 * amount is needed. Showing the dialog refreshes the grid and the amounts, and a claim ends by
 * restarting the timer and hiding the dialog.
 */
#include "wolves/daily/DailyRewardDialog.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/daily/DailyRewardController.h"
#include "wolves/daily/DailyRewardTimer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

void DailyRewardDialog::OnCreate() {
    UIParent::OnCreate();
    dailyRewards = Owner().GetComponent<DailyRewardController>();
    // A hub that is already wired is kept; the scene is searched only when there is none.
    if (!oversightModel) oversightModel = IOversightHub::Find(Owner().OwnerEngine());
}

// The grid and amounts are refreshed on each showing, before the base class shows the children, so
// a changed level or claim is reflected.
void DailyRewardDialog::ShowChildren() {
    if (DailyRewardController* controller = dailyRewards.Get()) controller->UpdateGrid();
    SetDropAmounts();
    UIParent::ShowChildren();
}

int DailyRewardDialog::PlayerLevel() const {
    IOversightHub* hub = oversightModel.Get();
    // A missing hub and a hub without an XP bank end the same way: a logged error and level 1, so
    // the dialog still has amounts to show.
    if (PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr) return bank->PlayerLevel();
    engine::Log::Error("DailyRewardDialog on '" + Owner().Path() +
                       "' finds no player level; level 1 is used");
    return 1;
}

// Both tables are read at the level itself, not the level minus one.
int DailyRewardDialog::GetHorseshoeDropAmount() const {
    return DifficultyCurves::At(DifficultyCurves::HorseshoeDropForLevel, PlayerLevel());
}

int DailyRewardDialog::GetGemDropAmount() const {
    return DifficultyCurves::At(DifficultyCurves::GemDropForLevel, PlayerLevel());
}

void DailyRewardDialog::SetDropAmounts() {
    if (engine::ui::Label* gold = horseshoeAmount.Get())
        gold->SetText(std::to_string(GetHorseshoeDropAmount()));
    if (engine::ui::Label* gems = gemAmount.Get()) gems->SetText(std::to_string(GetGemDropAmount()));
}

void DailyRewardDialog::Claim() {
    if (!showing) return;
    SupplyContainer::GoldSupply().AddSupply(GetHorseshoeDropAmount(), true);
    SupplyContainer::GemSupply().AddSupply(GetGemDropAmount(), true);
    // The calendar applies its own once-a-day rule, so a second drop on the same day pays currency
    // without advancing the calendar.
    if (DailyRewardController* controller = dailyRewards.Get()) controller->ClaimReward();
    // Moves the drop time on and hides the claim button until the next drop is due.
    if (DailyRewardTimer* timer = dropTimer.Get()) timer->SetNewDropTime();
    Hide();
}

void DailyRewardDialog::SetDailyRewards() {
    if (DailyRewardController* controller = dailyRewards.Get()) controller->UpdateGrid();
}

std::string DailyRewardDialog::DescriptionText() {
    char hours[16];
    const auto [end, error] =
        std::to_chars(hours, hours + sizeof hours, DifficultyCurves::CURRENCY_DROP_WAIT_HOURS);
    // to_chars writes no terminating zero, so the end pointer marks the length. On an error the
    // range is empty and the number is left out.
    return "Come back every " + std::string(hours, error == std::errc() ? end : hours) +
           " hours for free currency!";
}

void DailyRewardDialog::SetDescription() {
    if (engine::ui::Label* label = description.Get()) label->SetText(DescriptionText());
}

}  // namespace Kestrune
