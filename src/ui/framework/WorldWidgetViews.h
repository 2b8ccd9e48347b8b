#pragma once

#include <functional>
#include <vector>

#include "engine/Event.h"

namespace Kestrune {

class MainSceneUIManager;
struct FollowViewEventArgs;

// The screens the widgets over the world answer to: the Main screen shown, the Follow screen shown,
// and the Habitat, Breed and chase screens that cover the world while they show.
class WorldWidgetViews {
public:
    WorldWidgetViews() = delete;

    static std::vector<engine::Connection> Subscribe(
        MainSceneUIManager& manager, std::function<void()> mainShown,
        std::function<void(const FollowViewEventArgs&)> followShown, std::function<void()> covered,
        std::function<void()> uncovered);
};

}  // namespace Kestrune
