#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class AndroidBackButton;

// The device's back key presses the back buttons that are available; with none, the game quits.
class AndroidBackEventManager : public engine::Component {
public:
    static constexpr const char* BACK_PRESSED_LOG = "Escape button pressed on android";

    // Buttons stay registered for the whole run; destroyed ones are skipped (and dropped).
    static void AddBackButton(AndroidBackButton* button);
    static std::size_t RegisteredCount() { return ButtonList().size(); }

    void OnFrame() override;
    void FindBackButtonAndTrigger();

private:
    static std::vector<engine::Ref<AndroidBackButton>>& ButtonList();
};

}  // namespace Kestrune
