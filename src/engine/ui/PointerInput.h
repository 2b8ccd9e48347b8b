#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The primary pointer (a finger) as the frame sees it. The front end and tests press, release and
// tap between frames; at the input step of the next frame those changes become that frame's state:
// `WentDown` and `WentUp` hold for exactly one frame, `Held` for as long as the press lasts, so a
// press held over several frames is one down. A press also reaches the widget under it at once
// (OnPress), and a release over the same widget taps it, as a finger would. A press on no widget goes
// to the fall-through receiver (the world) the same way. Moving a held finger drags what it pressed:
// the first move starts the drag, the release ends it (and a dragged press is no tap).
class PointerInput : public Component {
public:
    // The current engine's pointer; made on a persistent object at the first input.
    static PointerInput& Current();

    // Pointer down at a screen point, held until Release.
    static void Press(Vector2 point);
    // Moves a held finger to a screen point; false (nothing happens) when no finger is down.
    static bool MoveTo(Vector2 point);
    // Pointer up where it is; nothing when it is not down.
    static void Release();
    // A down and an up between two frames (the widget tap paths record theirs here).
    static void RecordTap(Vector2 point);

    // This frame's state; all false (position zero) before any input.
    static bool WentDown();
    static bool WentUp();
    static bool Held();
    static Vector2 Position();

    void OnCreate() override;
    void OnDestroy() override;

private:
    static PointerInput* Existing();
    void Latch();

    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool pendingDown_ = false;
    bool pendingUp_ = false;
    bool dragging_ = false;
    bool pressedFallThrough_ = false;
    Vector2 position_{0, 0};
    Ref<GameObject> pressed_;
    Connection frameInput_;
};

}  // namespace engine::ui
