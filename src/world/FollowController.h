#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class FollowView;
class MainSceneUIManager;
struct FollowViewEventArgs;

// Watches whose wolf the follow view shows: when the player who owns it leaves the room, the screen
// goes back to the main view. Other players leaving change nothing.
class FollowController : public engine::Component {
public:
    engine::Ref<FollowView> followView;
    bool followingOtherPlayer = false;
    std::optional<int> playerBeingFollowed;  // the owner's number in the room
    engine::Ref<MainSceneUIManager> mainUI;

    void OnFollowViewShown(const FollowViewEventArgs& args);
    void OnFollowViewHidden();
    void OnPlayerLeft();

    void OnBegin() override;
    void OnDestroy() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
