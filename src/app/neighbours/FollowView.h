#pragma once

#include "app/neighbours/FollowViewEventArgs.h"
#include "engine/Event.h"
#include "ui/UIView.h"

namespace Kestrune {

// Stand-in for the world subsystem's follow screen: only the event raised when it starts following a
// wolf.
class FollowView : public UIView {
public:
    engine::Event<const FollowViewEventArgs&> FollowViewShown;
};

}  // namespace Kestrune
