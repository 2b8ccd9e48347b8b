/*
 * Runs one routine that waits, lowers the owner a little each frame, raises the event and destroys
 * the owner last.
 */
#include "world/SinkAndDestroy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Kestrune {

void SinkAndDestroy::SinkAndDestroyObj() {
    // Ends an earlier run, so a repeated call starts over instead of lowering the body twice.
    StopRoutine(sinking_);
    sinking_ = StartRoutine(Sink());
}

engine::Routine SinkAndDestroy::Sink() {
    co_await engine::WaitSeconds(sinkDelay);
    for (float sunk = 0; sunk < destroyTime; sunk += engine::Time::DeltaTime()) {
        engine::Transform& body = OwnerTransform();
        body.SetPosition(body.Position() - engine::Vector3(0, sinkSpeed * engine::Time::DeltaTime(), 0));
        co_await engine::NextFrame();
    }
    Destroyed.Raise();
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
