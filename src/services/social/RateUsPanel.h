#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"
#include "ui/ports/ISpawnedPanel.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class DynamicLocalizedUILabel;

// The rating popup after a "Yes" to the feedback question: its heading names the 300 food it pays,
// rating opens the game's store page. Closing or rating reports RateUsHidden (which pays). Made anew
// for every "Yes", it is a spawned panel: its hide walk removes it shortly after it has folded.
class RateUsPanel : public PopupWindow, public ISpawnedPanel {
public:
    static constexpr int REWARD_FOOD = 300;

    // Editor data.
    engine::Ref<DynamicLocalizedUILabel> wonHeadingLabel;
    engine::Ref<engine::ui::Button> rateUsButton;
    engine::Ref<engine::ui::Button> closeButton;

    engine::Event<RateUsPanel> RateUsHidden;

    void Show() override;

    // Button actions.
    void RateUs();
    void OpenRateLinkAndHide();
    void Close();

    // The game's page in the store that installed it.
    static void OpenRateLink();
};

}  // namespace Kestrune
