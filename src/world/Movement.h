#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Kestrune {

// Timed motions of another object, in game time, each with an action run at its end: a move between
// two points, a turn between two rotations and a spin of whole turns about an axis. Only the spin
// can be stopped.
class Movement : public engine::Component {
public:
    using Action = std::function<void()>;

    void StartMove(engine::GameObject& target, engine::Vector3 from, engine::Vector3 to, float duration,
                   Action action = {});
    void StartRotation(engine::GameObject& target, engine::Vector3 fromAngles, engine::Vector3 toAngles,
                       float duration, Action action = {});
    void StartRotation(engine::GameObject& target, engine::Quaternion from, engine::Quaternion to,
                       float duration, Action action = {});
    void StartConstantRotation(engine::GameObject& target, engine::Vector3 axis, float angle, float speed,
                               int loops, Action action = {});
    // The target keeps the rotation it has; the action does not run.
    void StopConstanRotation();

    static engine::Routine Move(engine::GameObject& target, engine::Vector3 from, engine::Vector3 to,
                                float duration, Action action);
    static engine::Routine Rotate(engine::GameObject& target, engine::Quaternion from, engine::Quaternion to,
                                  float duration, Action action);
    static engine::Routine ConstantRotation(engine::GameObject& target, engine::Vector3 axis, float angle,
                                            float speed, int loops, Action action);

private:
    engine::RoutineHandle constantRotation;
};

}  // namespace Kestrune
