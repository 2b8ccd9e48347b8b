#pragma once

#include "engine/Object.h"
#include "ui/framework/UIView.h"

namespace Kestrune {

class BreedController;

// The breeding screen. Leaving it clears the parents and the ready effect; the pending child's body
// and the camera's zoom stay for the next visit, which brings the body when the screen was left
// before it came.
class BreedView : public UIView {
public:
    engine::Ref<BreedController> breedController;

    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;
};

}  // namespace Kestrune
