#include "services/social/SocialMediaVisitPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace Kestrune {

void SocialMediaVisitPanel::SetVisitReward(int reward) {
    if (hsRewardLabel) hsRewardLabel->SetText(std::to_string(reward));
}

void SocialMediaVisitPanel::SetVisitedCheckbox(bool visited) {
    if (visitedCheckmark) visitedCheckmark->SetActive(visited);
    // A visited page pays no more: its reward leaves the row.
    if (hsRewardLabel) hsRewardLabel->Owner().SetActive(!visited);
}

}  // namespace Kestrune
