/*
 * Collects what cuts a material and writes it as shader values. Take runs first and stores the
 * nearest circle and the panels up to the root; Apply reads where they stand at each call, so
 * moving them needs no new Take, while reparenting the object does.
 */
#include "core/effects/ClipRegion.h"

#include <algorithm>
#include <limits>

#include "core/effects/CircleClipper.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Panel.h"

namespace Kestrune {

void ClipRegion::Take(engine::GameObject& object, engine::Material& material) {
    clipper = object.GetComponentInParent<CircleClipper>();
    // Emptied so that a second Take does not keep panels of former parents.
    panels.clear();
    for (engine::Transform* t = &object.transform; t; t = t->Parent())
        if (auto* panel = t->Owner().GetComponent<engine::ui::Panel>()) panels.emplace_back(panel);
    material.SetInt("_Clip", 1);
}

void ClipRegion::Apply(engine::Material& material) const {
    const CircleClipper* circle = clipper.Get();
    material.SetVector("_ClipCircle", circle ? circle->WorldCircle() : engine::Vector4(0, 0, NO_CLIP, 0));
    constexpr float INF = std::numeric_limits<float>::infinity();
    // From infinite bounds each panel can only narrow the rectangle: x ranges 0..10 and 4..20
    // leave 4..10.
    engine::Vector4 corners(-INF, -INF, INF, INF);
    bool any = false;
    for (const auto& ref : panels) {
        const engine::ui::Panel* panel = ref.Get();
        if (!panel) continue;
        const engine::ui::Rect rect = panel->WorldCorners();
        corners = {std::max(corners.x, rect.min.x), std::max(corners.y, rect.min.y),
                   std::min(corners.z, rect.max.x), std::min(corners.w, rect.max.y)};
        any = true;
    }
    // Without a live panel the finite NO_CLIP bounds go out instead of the infinities.
    material.SetVector("_ClipCorners", any ? corners : engine::Vector4(-NO_CLIP, -NO_CLIP, NO_CLIP, NO_CLIP));
}

}  // namespace Kestrune
