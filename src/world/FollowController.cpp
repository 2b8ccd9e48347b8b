/*
 * Tracks whose wolf is on screen through the follow view's show and hide events, and consults that
 * state when someone leaves the room. The state is a flag and an optional owner number, and both
 * must be set before a departure can change the view.
 */
#include "world/FollowController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/FollowViewEventArgs.h"
#include "world/FollowView.h"

namespace Kestrune {

void FollowController::OnBegin() {
    mainUI = engine::Service<MainSceneUIManager>::Find();
    if (!followView) followView = Owner().OwnerEngine().FindObjectOfType<FollowView>(true);
    if (FollowView* view = followView.Get()) {
        connections_.push_back(view->FollowViewShown.Subscribe(
            [this](const FollowViewEventArgs& args) { OnFollowViewShown(args); }));
        connections_.push_back(view->OnViewHide.Subscribe([this] { OnFollowViewHidden(); }));
    }
    // Without an installed room client there are no departures to hear; the follow events are
    // tracked all the same.
    if (platform::RoomClient::IsInstalled())
        connections_.push_back(platform::RoomClient::Instance().PlayerLeftRoom.Subscribe(
            [this](const std::string&) { OnPlayerLeft(); }));
}

void FollowController::OnDestroy() {
    connections_.clear();
}

void FollowController::OnFollowViewShown(const FollowViewEventArgs& args) {
    followingOtherPlayer = !args.IsPlayerHorse;
    // Cleared before the lookup, so a wolf without a room view does not inherit the number of the
    // one shown before it.
    playerBeingFollowed.reset();
    if (!followingOtherPlayer) return;
    if (const engine::GameObject* horse = args.Horse.Get())
        if (const auto* view = horse->GetComponent<platform::RoomView>())
            playerBeingFollowed = view->OwnerActorNumber();
}

void FollowController::OnFollowViewHidden() {
    followingOtherPlayer = false;
    playerBeingFollowed.reset();
}

void FollowController::OnPlayerLeft() {
    if (!followingOtherPlayer || !playerBeingFollowed || !platform::RoomClient::IsInstalled()) return;
    // The message names the player; the room's numbers tell whether it was the one followed.
    if (platform::RoomClient::Instance().PlayerName(*playerBeingFollowed)) return;
    // The follow state is not reset here; that is left to the view's hide event.
    if (MainSceneUIManager* ui = mainUI.Get()) ui->ChangeView(ViewNames::Main);
}

}  // namespace Kestrune
