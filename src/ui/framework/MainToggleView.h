#pragma once

#include "ui/framework/UIView.h"

namespace Kestrune {

// The world screen with the chest-slot grid open. During a battle it shows through the battle camera
// and only its tweened panel groups.
class MainToggleView : public UIView {
public:
    // The screen's own camera, taken at creation.
    engine::Ref<engine::Component> originalCamera;

    void OnCreate() override;
    void ShowUIParents() override;
    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;

private:
    static bool InBattle();
};

}  // namespace Kestrune
