#pragma once

#include "ui/framework/UIView.h"

namespace Kestrune {

// The world screen: showing it brings the world navigation back.
class MainView : public UIView {
public:
    void Show() override;
};

}  // namespace Kestrune
