#include "core/time/ActivateAfterSeconds.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

namespace {
// Runs on the engine, not on the object: an inactive object's own routines stand still.
engine::Routine ShowLater(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::GameObject* o = object.Get()) o->SetActive(true);
}
}  // namespace

void ActivateAfterSeconds::OnBegin() {
    Owner().SetActive(false);
    engine::Engine::Get().StartRoutine(ShowLater(engine::Ref<engine::GameObject>(&Owner()), time));
}

}  // namespace Kestrune
