/*
 * Relays a renderer's visibility as an event of its own: the present state in OnBegin, then each
 * change until OnDestroy.
 */
#include "core/camera/VisibilityDetector.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

namespace Kestrune {

void VisibilityDetector::OnCreate() {
    renderer_ = Owner().GetComponent<engine::Renderer>();
}

void VisibilityDetector::OnBegin() {
    engine::Renderer* renderer = renderer_.Get();
    if (!renderer) return;
    // Raised by hand because the subscription below only brings later changes.
    VisibilityChanged.Raise(renderer->IsVisible());
    changed_ =
        renderer->VisibilityChanged.Subscribe([this](bool visible) { VisibilityChanged.Raise(visible); });
}

void VisibilityDetector::OnDestroy() {
    changed_.Disconnect();
}

}  // namespace Kestrune
