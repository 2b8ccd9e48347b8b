/*
 * Draws the loyalty points as a bar and the level as a number, both read from the bank that the
 * panel group owns. A points change moves only the bar; the bar's own notices then redraw the
 * number, so the number follows the glide.
 */
#include "wolves/levels/LoyaltyPointsBar.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace Kestrune {

void LoyaltyPointsBar::OnCreate() {
    // Only the group is looked up here. Its bank is made in the group's own OnCreate, which may
    // run later, so Bank() is first read in OnBegin.
    vipPointsController = Owner().OwnerEngine().FindObjectOfType<LoyaltyPointsUIParent>(true);
    vipBar = Owner().GetComponent<BarDisplay>();
}

void LoyaltyPointsBar::OnBegin() {
    LoyaltyPointsUIParent* controller = vipPointsController.Get();
    if (!controller || !controller->Bank()) {
        engine::Log::Error("LoyaltyPointsBar on '" + Owner().Path() + "' finds no loyalty panel group");
        return;
    }
    pointsChanged_ = controller->Bank()->LoyaltyPointsChanged.Subscribe(
        [this](LoyaltyPointsBank&) { UpdateVipPointsDisplay(); });
    if (BarDisplay* bar = vipBar.Get()) {
        endOfBar_ = bar->EndOfBarReached.Subscribe([this] { UpdateVipLevelDisplay(); });
        barSettled_ = bar->BarUpdateComplete.Subscribe([this] { UpdateVipLevelDisplay(); });
    }
    // The subscriptions report later changes only, so the loaded state is drawn once by hand.
    UpdateVipPointsDisplay();
    UpdateVipLevelDisplay();
}

void LoyaltyPointsBar::UpdateVipPointsDisplay() {
    LoyaltyPointsUIParent* controller = vipPointsController.Get();
    BarDisplay* bar = vipBar.Get();
    if (!controller || !controller->Bank() || !bar) return;
    const LoyaltyPointsBank& bank = *controller->Bank();
    const int lower = bank.CalcLowerLoyaltyPointBound();
    // Both values count from the level's lower bound: 15 points between bounds 10 and 30 show as 5
    // of 20.
    bar->UpdateDisplay(static_cast<float>(bank.LoyaltyPoints() - lower),
                       static_cast<float>(bank.CalcUpperLoyaltyPointBound() - lower));
}

void LoyaltyPointsBar::UpdateVipLevelDisplay() {
    LoyaltyPointsUIParent* controller = vipPointsController.Get();
    engine::ui::Label* label = vipLevelLabel.Get();
    if (!controller || !controller->Bank() || !label) return;
    label->SetText(std::to_string(controller->Bank()->LoyaltyLevel()));
}

}  // namespace Kestrune
