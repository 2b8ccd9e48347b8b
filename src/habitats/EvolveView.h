#pragma once

#include "engine/Object.h"
#include "ui/framework/UIView.h"

namespace Kestrune {

class EvolveController;

// The evolution screen. Leaving it clears the whole stage; the next visit starts at picking.
class EvolveView : public UIView {
public:
    engine::Ref<EvolveController> evolveController;

    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;
};

}  // namespace Kestrune
