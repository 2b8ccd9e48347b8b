#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class DynamicLocalizedUILabel;

// A number of VIP points on an offer ("SetVIPPoints"), moved in and out by the UI framework.
class LoyaltyPointLabel : public engine::Component {
public:
    void SetLoyaltyPoints(int points);
    void Show();
    void Hide();

private:
    engine::Ref<DynamicLocalizedUILabel> dynamicLocalizeUILabel;
};

}  // namespace Kestrune
