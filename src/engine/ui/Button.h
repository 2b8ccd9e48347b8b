#pragma once

#include "engine/Component.h"
#include "engine/ui/ClickList.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// Runs its click list when its object is tapped. Taps only reach it through an enabled
// BoxCollider on the same object; a disabled button swallows the tap and runs nothing.
class Button : public Component, public PointerHandler {
public:
    ClickList onClick;

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

    // What a tap on an enabled button does.
    void Click();

    void OnTap(const PointerEvent& event) override;

private:
    bool isEnabled_ = true;
};

}  // namespace engine::ui
