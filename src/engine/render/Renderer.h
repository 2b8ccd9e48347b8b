#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with its materials. Headless: nothing is drawn; the materials keep their settings.
class Renderer : public Component {
public:
    std::vector<Material> materials;

    // Whether any camera sees it. Headless, nothing is drawn, so whoever moves the cameras says so.
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        VisibilityChanged.Raise(visible);
    }
    Event<Renderer, bool> VisibilityChanged;

private:
    bool visible_ = true;
};

}  // namespace engine
