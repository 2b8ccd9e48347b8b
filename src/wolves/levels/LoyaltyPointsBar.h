#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class BarDisplay;
class LoyaltyPointsUIParent;

// The VIP level number and the bar of the points within that level. After a level change the number
// changes when the bar's glide wraps, or when it settles where no wrap happens (the top level spans
// as many points as the one below it, so reaching it does not wrap).
class LoyaltyPointsBar : public engine::Component {
public:
    engine::Ref<engine::ui::Label> vipLevelLabel;

    void UpdateVipPointsDisplay();
    void UpdateVipLevelDisplay();

    void OnCreate() override;
    void OnBegin() override;

private:
    engine::Ref<LoyaltyPointsUIParent> vipPointsController;
    engine::Ref<BarDisplay> vipBar;
    engine::Connection pointsChanged_;
    engine::Connection endOfBar_;
    engine::Connection barSettled_;
};

}  // namespace Kestrune
