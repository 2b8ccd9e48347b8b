/*
 * On begin, finds the scene's overlay displayer and has it spawn one widget that follows this
 * object. Either step can come up empty, so ToggleActivity checks uiOverlay and does nothing
 * without a widget.
 */
#include "ui/framework/UIOverlay.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/UIFollowTarget.h"

namespace Kestrune {

void UIOverlay::OnBegin() {
    overlaySpawner = engine::Engine::Get().FindObjectOfType<UIOverlayDisplayer>(true);
    if (!overlaySpawner) {
        engine::Log::Warning("UIOverlay on " + Owner().Path() + ": no overlay displayer in the scene");
        return;
    }
    uiOverlay = overlaySpawner->SpawnUIOverlayForTransform(&Owner(), uiOverlayTemplate, 0);
}

void UIOverlay::ToggleActivity(bool enabled) {
    if (uiOverlay) uiOverlay->Owner().SetActive(enabled);
}

}  // namespace Kestrune
