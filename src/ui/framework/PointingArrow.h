#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}

namespace Kestrune {

// The guidance arrow of the UI layer: glides to a UI element and bobs in front of it, hovers over a
// world object as the game camera shows it, pulses, or replays a drag gesture. The glide, the hovers
// and the drag run in real time (they move while the game is paused); the pulse and the rest
// between drags in game time. At most one of glide, hover and drag runs; the pulse runs beside.
class PointingArrow : public engine::Component {
public:
    static constexpr float HOVER_BOB = 0.05f;
    static constexpr float REAIM_TIME = 0.1f;
    static constexpr float THROB_TIME = 0.5f;
    static constexpr float DRAG_TIME = 1.0f;
    static constexpr float DRAG_REST = 0.5f;

    // Editor data, or set by the caller before a world hover.
    engine::Ref<engine::Component> gameCamera;
    float arrowLerpTime = 1.0f;
    float hoverSpeedScale = 2.0f;
    engine::Vector3 throbScale{1.2f, 1.2f, 1.2f};

    engine::Event<PointingArrow> Deactivated;

    engine::GameObject* Target() const { return target_.Get(); }
    bool Active() const { return active_; }
    bool Lerping() const { return lerping_; }
    bool Dragging() const { return dragging_; }
    bool Throbbing() const { return throbRoutine_.IsRunning(); }
    engine::Vector3 PointDir() const { return pointDir_; }
    engine::ui::Sprite* ArrowSprite() const { return arrowSprite_.Get(); }

    void OnCreate() override;

    void Activate();
    void Deactivate();
    void PointTo(engine::GameObject* target, engine::Vector3 pointDir, float distanceFromTarget,
                 float perpendicularOffset);
    void PerformHover3D(engine::GameObject* target, engine::Vector3 pointDir, float disFromTarget);
    void Throb(bool loop);
    void StopThrob();
    void PerformDragAnimation(engine::Vector3 from, engine::Vector3 to, engine::Vector3 pointDir);
    void SetArrowPointDir(engine::Vector3 pointDir);
    void ChangeSprite(std::string_view imageName);
    void RevertSpriteToArrow();

private:
    engine::Routine Glide(float duration);
    engine::Routine UIHover();
    engine::Routine WorldHover();
    engine::Routine Pulse(bool loop);
    engine::Routine Drag(engine::Vector3 from, engine::Vector3 to, engine::Vector3 pointDir);
    engine::Vector3 TargetOffset() const;
    void PlaceOverTarget(float t);
    // Every routine stops; a glide cut short no longer counts as under way.
    void StopMotion();

    engine::Ref<engine::GameObject> target_;
    engine::Vector3 targetOffset_{0, 0, 0};
    engine::Vector3 targetPos_{0, 0, 0};
    engine::Vector3 pointDir_{0, -1, 0};
    float distanceFromTarget_ = 0;
    float perpendicularOffset_ = 0;
    bool lerping_ = false;
    bool dragging_ = false;
    engine::RoutineHandle throbRoutine_;
    bool throbStarted_ = false;
    engine::Vector3 initialScale_{1, 1, 1};
    engine::Ref<engine::ui::Sprite> arrowSprite_;
    std::string arrowSpriteName_;
    bool active_ = false;
};

}  // namespace Kestrune
