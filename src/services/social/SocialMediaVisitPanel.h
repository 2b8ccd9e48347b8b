#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

// One social page's row of the social panel: its reward and, once visited, a check mark.
class SocialMediaVisitPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> visitedCheckmark;
    engine::Ref<engine::ui::Label> hsRewardLabel;

    void SetVisitReward(int reward);
    void SetVisitedCheckbox(bool visited);
};

}  // namespace Kestrune
