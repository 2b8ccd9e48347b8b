/*
 * Ties four callbacks to the events of the screens that affect world widgets and hands the
 * connections to the caller. Screens the manager does not have are skipped, so the result holds
 * from none to eight connections: one for Main, one for Follow and two for each covering screen.
 */
#include "ui/framework/WorldWidgetViews.h"

#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "ui/ports/IFollowView.h"

namespace Kestrune {

std::vector<engine::Connection> WorldWidgetViews::Subscribe(
    MainSceneUIManager& manager, std::function<void()> mainShown,
    std::function<void(const FollowViewEventArgs&)> followShown, std::function<void()> covered,
    std::function<void()> uncovered) {
    std::vector<engine::Connection> connections;
    if (UIView* main = manager.GetView(ViewNames::Main))
        connections.push_back(main->OnViewShown.Subscribe(mainShown));
    // The cast yields null both for an absent screen and for one that does not implement
    // IFollowView. This event is used instead of OnViewShown because it carries the camera and the
    // followed body.
    if (auto* follow = dynamic_cast<IFollowView*>(manager.GetView(ViewNames::Follow)))
        connections.push_back(follow->FollowViewShown.Subscribe(followShown));
    for (ViewNames name : {ViewNames::Habitat, ViewNames::Breed, ViewNames::ChaseView}) {
        UIView* view = manager.GetView(name);
        if (!view) continue;
        connections.push_back(view->OnViewShown.Subscribe(covered));
        connections.push_back(view->OnViewHide.Subscribe(uncovered));
    }
    return connections;
}

}  // namespace Kestrune
