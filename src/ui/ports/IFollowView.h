#pragma once

#include "engine/Event.h"
#include "ui/ports/FollowViewEventArgs.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The follow screen as the screens below the world see it: the event raised each time it puts its
// camera on a body.
class IFollowView {
public:
    virtual ~IFollowView() = default;
    virtual bool IsPlayerHorse() const = 0;
    // The body the view puts its camera on when it next shows.
    virtual void SetFollowedHorse(engine::GameObject& horse) = 0;

    engine::Event<IFollowView, const FollowViewEventArgs&> FollowViewShown;
    // The view tells of each showing through here.
    void AnnounceShown(const FollowViewEventArgs& args) { FollowViewShown.Raise(args); }
};

}  // namespace Kestrune
