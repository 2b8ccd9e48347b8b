/*
 * Opens the follow view on command and reports its camera in `look`. Both paths find the view
 * through the main scene's UI manager on each call, so no pointer is kept across a change of
 * scene. The section stays silent unless the view is showing, while the command tells the player
 * why it could not start.
 */
#include "FollowCommands.h"

#include <cstdio>
#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "world/FollowView.h"
#include "world/HorseFreeLookCam.h"

namespace kestrune_app {

namespace {

Kestrune::FollowView* Follow() {
    Kestrune::MainSceneUIManager* ui = engine::Service<Kestrune::MainSceneUIManager>::Find();
    // The cast gives null both for a missing view and for one of another type, so callers have a
    // single case to test.
    return ui ? dynamic_cast<Kestrune::FollowView*>(ui->GetView(Kestrune::ViewNames::Follow)) : nullptr;
}

std::string DescribeFollow() {
    const Kestrune::FollowView* view = Follow();
    if (!view || !view->Showing()) return {};
    const Kestrune::HorseFreeLookCam* cam = view->FreeLookCam();
    const engine::GameObject* horse = view->HorseTransform.Get();
    // The view can be open with its camera or horse gone, and that is reported instead of dropped.
    if (!cam || !horse) return "follow: no wolf\n";
    const engine::Vector3 p = cam->OwnerTransform().Position();
    char text[160];
    // The heading is the camera's rotation about the y axis. snprintf cuts the whole line to 159
    // characters, so a very long name would also cost the line its ending.
    std::snprintf(text, sizeof text, "follow: '%s' (%s) camera at (%.2f, %.2f, %.2f) heading %.0f\n",
                  horse->Name().c_str(), view->IsPlayerHorse() ? "own wolf" : "another player's", p.x, p.y,
                  p.z, cam->OwnerTransform().EulerAngles().y);
    return text;
}

}  // namespace

void InstallFollow(FrontEnd& frontEnd) {
    frontEnd.AddLookSection(DescribeFollow);
    frontEnd.AddCommand("follow", "follow", "the camera goes to your wolf and follows it (back leaves)",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            Kestrune::FollowView* view = Follow();
                            if (!args.empty()) {
                                error = "follow takes nothing";
                                return false;
                            }
                            if (!view) {
                                error = "there is no follow view in this scene";
                                return false;
                            }
                            // A true result means the move has begun. The camera gets there over
                            // the following frames, so the message below speaks of it as going.
                            if (!view->MoveCameraToPlayerAndShowFollowView()) {
                                error = "no wolf to follow, or the camera is already on its way";
                                return false;
                            }
                            frontEnd.Out() << "the camera goes to your wolf\n";
                            return true;
                        });
}

}  // namespace kestrune_app
