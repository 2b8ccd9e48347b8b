#pragma once

#include "ui/framework/UIView.h"

namespace Kestrune {

// The chest contents screen: the main navigation is off while it shows.
class ChestContentView : public UIView {
public:
    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;
};

}  // namespace Kestrune
