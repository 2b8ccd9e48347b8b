#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ComponentPool.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Behaviour attached to a game object. The engine calls the lifecycle steps:
//   OnCreate   once, when the component is added to an active object (or, for an object built
//              inactive, when it first becomes active); scene and prefab builds call every
//              OnCreate of the build before anything else runs. Singletons register here.
//   OnEnable / OnDisable   when the component becomes active-and-enabled or stops being so.
//   OnBegin    once, before the component's first OnFrame, after every OnCreate of its build.
//   OnFrame / OnLateFrame  every frame while active-and-enabled.
//   OnFixedStep  the physics step: once per fixed step of game time (Time::FixedDeltaTime()) that the
//              frame completes, before OnFrame; only kinds that override it are ever called.
//   OnDestroy  when the object or component is destroyed (only if OnCreate ran).
class Component : public Object {
public:
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    Transform& OwnerTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // Where its kind's per-frame steps run among the others' (see ExecutionOrder.h).
    int ExecutionOrderValue() const { return executionOrder_; }

    // Routines run on this component: started synchronously up to their first wait, stopped
    // when the object is deactivated or destroyed. Starting one on an inactive object logs an
    // error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnBegin() {}
    // The base versions only tell the engine that this kind has no per-frame step, so it stops
    // calling them; an override never calls the base.
    virtual void OnFrame() { noFrame_ = true; }
    virtual void OnLateFrame() { noLateFrame_ = true; }
    virtual void OnFixedStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend struct ComponentDeleter;

    // Kept small: the frame loop reads these flags next to the vtable pointer, and a derived
    // component's own fields should share that cache line.
    GameObject* owner_ = nullptr;
    bool enabled_ : 1 = true;
    bool created_ : 1 = false;       // OnCreate ran
    bool enableCalled_ : 1 = false;  // OnEnable ran without a matching OnDisable
    bool begun_ : 1 = false;         // OnBegin ran
    bool beginQueued_ : 1 = false;
    bool destroyed_ : 1 = false;
    bool runnable_ : 1 = false;     // cached: gets its per-frame steps
    bool noFrame_ : 1 = false;      // its kind has no OnFrame
    bool noLateFrame_ : 1 = false;  // its kind has no OnLateFrame
    bool inFrameList_ : 1 = false;
    bool inLateList_ : 1 = false;
    bool fixedStep_ : 1 = false;  // its kind overrides OnFixedStep
    std::uint16_t pool_ = 0;
    std::int32_t executionOrder_ = 0;
    std::unique_ptr<std::vector<std::shared_ptr<RoutineState>>> routines_;
};

}  // namespace engine
