#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace Kestrune {

class TransformationUI;

// Runs one cinematic on the root of its template's copy: lifts the subject above everything (render
// queue and the cinematic camera's layer), fades the background in, plays its first action, fades
// out, puts the subject back as it was and destroys itself. Destroyed early (its screen left), it
// still puts the subject back.
class TransformationManager : public engine::Component {
public:
    static constexpr int RENDER_QUEUE_TARGET = 6000;
    static constexpr int RENDER_QUEUE_BACK = 5999;
    static constexpr int RENDER_QUEUE_FRONT = 9000;
    static constexpr const char* SPECIAL_CAMERA_LAYER = "SpecialCamera";

    bool displayFinalEffect = true;
    float timeForFirstAction = 0.5f;
    float fadeDuration = 0.3f;
    engine::Ref<TransformationUI> transformationUI;
    engine::Ref<engine::GameObject> targetObject;
    engine::Ref<engine::GameObject> previousCamera;
    engine::Ref<engine::GameObject> transformationCamera;
    std::string finalTransformationEffectTemplate;  // prefab; empty for none
    engine::Ref<engine::GameObject> finalTransformationEffectPosition;
    // Where the screen tells the scene's steps.
    engine::Ref<engine::ui::Label> stepLabel;

    engine::Event<TransformationManager> OnTransformationEnd;

    virtual void SetUpTransformation(engine::GameObject* previousCameraObject, engine::GameObject* target,
                                     bool displayFinal);
    virtual void DisplayFirstAction();
    virtual void FadeOut();
    virtual void FinishTransformationDisplay();

    static void ActivateSceneObject(engine::GameObject& go, int renderQueue);
    void DeactivatePreviousCamera();
    void ChangeTargetObject(engine::GameObject* target);

    int OriginalRenderingQueue() const { return originalRenderingQueue; }
    int OriginalLayer() const { return originalLayer; }
    bool Finished() const { return finished; }

    void OnBegin() override;
    void OnDestroy() override;

protected:
    void SetStep(const std::string& step);
    void RestoreTarget();

    int originalRenderingQueue = 0;
    int originalLayer = 0;
    bool finished = false;
};

}  // namespace Kestrune
