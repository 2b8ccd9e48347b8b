#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace detail {
namespace {
std::vector<void (*)(void*)>& Pools() {
    static std::vector<void (*)(void*)> pools;
    return pools;
}
}  // namespace
std::uint16_t RegisterPool(void (*release)(void*)) {
    Pools().push_back(release);
    return static_cast<std::uint16_t>(Pools().size() - 1);
}
void ReleaseToPool(std::uint16_t pool, void* slot) {
    Pools()[pool](slot);
}
}  // namespace detail

void ComponentDeleter::operator()(Component* component) const {
    const std::uint16_t pool = component->pool_;
    component->~Component();
    detail::ReleaseToPool(pool, component);
}

Component::~Component() {
    if (owner_ && routines_ && !routines_->empty()) StopAllRoutines();
}

Transform& Component::OwnerTransform() const {
    return owner_->transform;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!created_ || destroyed_) return;
    Engine& engine = owner_->OwnerEngine();
    if (enabled) {
        if (owner_->ActiveInHierarchy() && !enableCalled_) {
            enableCalled_ = true;
            OnEnable();
            if (!begun_) engine.QueueBegin(this);
        }
    } else if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
    engine.RefreshRunnable(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || destroyed_ || !owner_->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (owner_ ? owner_->Name() : "") + "' is inactive!");
        return {};
    }
    return RoutineHandle(owner_->OwnerEngine().Routines().Start(std::move(routine), this));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    if (!routines_ || routines_->empty()) return;
    // Taken out first so each stop does not search the list; a running routine is only asked to
    // stop and stays listed until it finishes.
    auto routines = std::move(*routines_);
    routines_->clear();
    RoutineScheduler& scheduler = owner_->OwnerEngine().Routines();
    for (auto& state : routines) scheduler.Stop(state);
    for (auto& state : routines)
        if (!state->finished) routines_->push_back(state);
}

}  // namespace engine
