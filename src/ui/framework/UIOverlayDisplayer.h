#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/ports/IUIOverlayDisplayer.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class FollowTargetGenerator;
class MainSceneUIManager;
class UIFollowTarget;
struct FollowViewEventArgs;

// Makes the widgets that float above world objects, keeps them pointed at the camera that shows the
// world (with a height that suits it), and hides them while a screen or popup shows on which they make
// no sense. Overlays destroyed by others are forgotten at the next pass over the list.
class UIOverlayDisplayer : public engine::Component, public IUIOverlayDisplayer {
public:
    // Editor data.
    float mainViewOffset = 2.4f;
    float horseFollowOffset = 2.2f;

    UIFollowTarget* SpawnUIOverlayForTransform(engine::GameObject* target, std::string_view uiTemplate,
                                               float yOffset);
    // horseTransform: the wolf a follow camera views, or none.
    void SwitchToGameCamera(engine::Component* newGameCamera, engine::GameObject* horseTransform);
    void AdaptTextToCamera();
    void OnFollowViewShown(const FollowViewEventArgs& args);
    void OnMainViewVisibilityChanged(engine::Component* mainCamera, bool visible);
    void OnStableViewVisibilityChanged(bool visible);
    void OnBreedViewVisibilityChanged(bool visible);
    void HideUIOverlays() override;
    void ShowUIOverlays() override;
    void DestroyUIOverlay(UIFollowTarget* overlay);

    engine::Component* CurrentGameCamera() const { return currentGameCamera.Get(); }
    float CurrentYOffset() const { return currentYOffset; }
    engine::GameObject* PovHorse() const { return povHorseTransform.Get(); }
    std::size_t OverlayCount() const { return uiOverlays.size(); }

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void Apply(UIFollowTarget& overlay);
    void ForEachOverlay(const std::function<void(UIFollowTarget&)>& action);

    engine::Ref<MainSceneUIManager> mainSceneUI;
    engine::Ref<FollowTargetGenerator> followTargetGenerator;
    std::vector<engine::Ref<UIFollowTarget>> uiOverlays;
    engine::Ref<engine::GameObject> povHorseTransform;
    engine::Ref<engine::Component> currentGameCamera;
    float currentYOffset = 2.4f;
    std::vector<engine::Connection> viewConnections_;
};

}  // namespace Kestrune
