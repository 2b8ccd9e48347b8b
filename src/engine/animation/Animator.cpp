/*
 * Runs a state machine over a shared, read-only controller, while parameter values, behaviours and
 * the playing position belong to each animator. Each late frame Step advances the normalized time,
 * writes curves into parameters, fires clip events, updates behaviours and then tries transitions.
 * Handlers and behaviours may call back and change state or controller at many of these points, so
 * stateSerial_ is raised on each such change and running loops compare it to know when to stop.
 * valuesVersion_ does the same for parameters and lets a settled state skip needless transition
 * checks.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/StateBehaviourRegistry.h"

namespace engine {

namespace {
// Frame deltas are floats; their sums fall a hair short of the true time, so a point counts as
// reached this close to it.
constexpr double kReachTolerance = 1e-6;
// Bounds the event loop when one step crosses very many loops of a short clip: only the last pass
// and the 64 before it are looked at.
constexpr long long kMaxPassesPerStep = 64;

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "parameter";
}

}  // namespace

// On a failed load the animator is left with no controller, but controllerName_ keeps the
// requested name, which Play then quotes in its warning.
bool Animator::SetController(std::string_view name) {
    controllerName_ = std::string(name);
    auto controller = AnimatorControllerLibrary::Load(name);
    if (!controller) {
        SetController(std::shared_ptr<const AnimatorController>());
        controllerName_ = std::string(name);
        return false;
    }
    SetController(std::move(controller));
    return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A behaviour may call this from its own callback, so the old ones are parked rather than
    // destroyed under the running call. Step frees them once no step is in progress.
    if (!behaviours_.empty()) retired_.push_back(std::move(behaviours_));
    // Only a running step holds references into the controller's states, so outside one the old
    // controller can be let go at once.
    if (stepDepth_ > 0 && controller_) retiredControllers_.push_back(controller_);
    behaviours_.clear();
    values_.clear();
    warnedParameters_.clear();
    controller_ = std::move(controller);
    ++stateSerial_;
    current_ = -1;
    normalized_ = 0;
    entered_ = false;
    fresh_ = true;
    if (!controller_) return;
    controllerName_ = controller_->Name();
    for (const auto& p : controller_->Parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool, 0});
    behaviours_.resize(controller_->States().size());
    // One flag per state plus a last one for the any-state list: three states give four flags,
    // with index 3 for any-state. A flag tells whether that list has any exit-time transition.
    timedTransitions_.assign(controller_->States().size() + 1, false);
    const auto timed = [](const std::vector<AnimatorTransition>& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& t) { return t.hasExitTime; });
    };
    timedTransitions_.back() = timed(controller_->AnyStateTransitions());
    for (std::size_t s = 0; s < controller_->States().size(); ++s) {
        const AnimatorState& state = controller_->States()[s];
        timedTransitions_[s] = timed(state.transitions);
        for (const auto& name : state.behaviours) {
            if (auto behaviour = StateBehaviourRegistry::Create(name)) {
                behaviours_[s].push_back(std::move(behaviour));
            } else if (StateBehaviourRegistry::FirstReportOfMissing(controller_->Name(), name)) {
                Log::Warning("Animator controller '" + controller_->Name() + "': state behaviour '" + name +
                             "' of state '" + state.name + "' is not registered; the state runs without it.");
            }
        }
    }
    // The default state is only selected here. Its enter callbacks wait for the first Step because
    // entered_ is still false, so behaviours added in between are called too.
    SetCurrent(controller_->DefaultState());
}

// Caches 1 / length so that Step multiplies instead of divides. Change current_ through here
// whenever a state is chosen, or the time would advance at the previous state's rate.
void Animator::SetCurrent(int state) {
    current_ = state;
    if (controller_ && state >= 0)
        inverseLength_ = 1.0 / static_cast<double>(controller_->States()[state].length);
}

// insert reports true only the first time a key goes in, so a call repeated every frame logs a
// single line. SetController empties the parameter set, so a new controller warns afresh.
void Animator::WarnOnce(std::set<std::string, std::less<>>& seen, std::string_view key,
                        const std::string& text) const {
    if (seen.insert(std::string(key)).second) Log::Warning(text);
}

// Returns an index valid for both values_ and the controller's parameter list, or -1 after a
// warning. An unknown name and a wrong type share one key, so a name is reported once, whichever
// comes first.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0 && controller_->Parameters()[index].type == type) return index;
    const std::string who = "Animator on '" + Owner().Name() + "': parameter '" + std::string(name) + "'";
    if (index < 0)
        WarnOnce(warnedParameters_, name, who + " does not exist.");
    else
        WarnOnce(warnedParameters_, name, who + " is not a " + KindName(type) + ".");
    return -1;
}

template <class T>
void Animator::Write(T& slot, T value) {
    // Raises the version only on a real change. Step relies on this to skip transitions that
    // already failed, so parameter writes that conditions read must go through here.
    if (slot != value) ++valuesVersion_;
    slot = value;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) Write(values_[i].b, true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) Write(values_[i].b, false);
}
bool Animator::GetTrigger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i].b;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) Write(values_[i].b, value);
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Parameter(name, AnimatorParameterType::Float); i >= 0) {
        Write(values_[i].f, value);
        // Drops the speed left over from damped calls, so the next damped one starts from rest.
        values_[i].velocity = 0;
    }
}
// Moves only part of the way per call, so the caller repeats it each frame. The smoothing speed is
// kept with the value between calls; a damp time of 0 or less sets the target at once.
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    const int i = Parameter(name, AnimatorParameterType::Float);
    if (i < 0) return;
    Value& v = values_[i];
    if (dampTime <= 0) {
        Write(v.f, value);
        v.velocity = 0;
        return;
    }
    Write(v.f, math::SmoothDamp(v.f, value, v.velocity, dampTime, std::max(deltaTime, 0.0f)));
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, AnimatorParameterType::Int); i >= 0) Write(values_[i].i, value);
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// Takes effect before returning: the old state's exit and the new state's enter callbacks run
// inside this call. Playing the current state restarts it, and a negative time counts as 0.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + Owner().Name() + "': state '" + std::string(state) +
                     "' not found in controller '" + controllerName_ + "'.");
        return;
    }
    EnterState(index, std::max(0.0f, normalizedTime));
}

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference stays valid when there is no state to name.
    static const std::string none;
    return controller_ && current_ >= 0 ? controller_->States()[current_].name : none;
}

AnimatorStateInfo Animator::InfoFor(int state) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& s = controller_->States()[state];
    info.name = s.name;
    info.clip = s.clip;
    // This is the animator's one running position, whichever state is asked for, so the value fits
    // only the state now playing or just being left.
    info.normalizedTime = static_cast<float>(normalized_);
    // The time one pass takes at the state's own speed: length 2 at speed 4 gives 0.5. The
    // animator's overall speed is not counted in.
    info.length = s.speed > 0 ? s.length / s.speed : s.length;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    return InfoFor(current_);
}

std::vector<AnimationClipInfo> Animator::Clips() const {
    std::vector<AnimationClipInfo> clips;
    if (!controller_) return clips;
    for (const auto& s : controller_->States())
        if (std::none_of(clips.begin(), clips.end(), [&](const auto& c) { return c.name == s.clip; }))
            clips.push_back({s.clip, s.length});
    return clips;
}

void Animator::SetEventHandler(std::string function, EventHandler handler, Component* owner) {
    // Forgets an earlier no-receiver warning, so losing this handler later is reported again. It
    // must come before the next line, which moves the name away.
    warnedEvents_.erase(function);
    // The last field records that an owner was given, which tells a handler without an owner from
    // one whose owner has since been destroyed.
    handlers_[std::move(function)] = Handler{std::move(handler), Ref<Component>(owner), owner != nullptr};
}

void Animator::RemoveEventHandler(std::string_view function) {
    handlers_.erase(std::string(function));
}

void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0 || !behaviour) {
        Log::Warning("Animator on '" + Owner().Name() + "': no state '" + std::string(state) +
                     "' to add a behaviour to.");
        return;
    }
    // Adding to a state already entered brings no enter call for this visit; the behaviour joins
    // in from the next update or exit.
    behaviours_[index].push_back(std::move(behaviour));
}

// Exit runs while current_ still names the old state. The serial is raised before the enter
// callbacks, so a callback that moves on again is noticed, and loops of the step that led here
// stop.
void Animator::EnterState(int state, double normalizedTime) {
    if (entered_) CallExit();
    SetCurrent(state);
    normalized_ = normalizedTime;
    fresh_ = true;
    ++stateSerial_;
    entered_ = true;
    CallEnter();
}

void Animator::CallEnter() {
    const std::uint64_t serial = stateSerial_;
    // Works on a copy of the pointers, since a callback may add behaviours and so move the
    // vector's storage.
    std::vector<StateMachineBehaviour*> list;
    for (const auto& b : behaviours_[current_]) list.push_back(b.get());
    for (StateMachineBehaviour* b : list) {
        b->OnStateEnter(*this, InfoFor(current_));
        if (serial != stateSerial_) return;  // the behaviour moved the animator on
    }
}

void Animator::CallExit() {
    if (current_ < 0 || current_ >= static_cast<int>(behaviours_.size())) return;
    const int leaving = current_;
    std::vector<StateMachineBehaviour*> list;
    for (const auto& b : behaviours_[leaving]) list.push_back(b.get());
    for (StateMachineBehaviour* b : list) b->OnStateExit(*this, InfoFor(leaving));
}

// A continuing step covers the range after from up to and including to, and a fresh one includes
// from as well. With an event at 0.5, the step 0.4 to 0.5 fires it, and the next, starting at 0.5,
// does not.
bool Animator::Reached(double point, double from, double to, bool fresh) const {
    const double lower = fresh ? from - kReachTolerance : from + kReachTolerance;
    return (fresh ? point >= lower : point > lower) && point <= to + kReachTolerance;
}

void Animator::FireEvents(const AnimatorState& state, double from, double to, bool fresh) {
    if (state.events.empty()) return;
    const std::uint64_t serial = stateSerial_;
    long long first = 0, last = 0;
    if (state.loop) {
        // The whole part of the time is the pass number. Going from 0.9 to 1.2 looks at passes 0
        // and 1, so an event at 0.1 is tested at 0.1 and 1.1, and only 1.1 falls inside.
        first = static_cast<long long>(std::floor(from));
        // The tolerance brings in the next pass when the time stops a hair short of it, so an
        // event at time 0 is not missed.
        last = static_cast<long long>(std::floor(to + kReachTolerance));
        first = std::max(first, last - kMaxPassesPerStep);
    }
    for (long long pass = first; pass <= last; ++pass) {
        for (const AnimationClipEvent& event : state.events) {
            if (!Reached(static_cast<double>(pass) + event.time, from, to, fresh)) continue;
            auto it = handlers_.find(event.function);
            // Handlers of destroyed owners are removed here, on the first event that would have
            // called them; the event then counts as having no receiver.
            if (it != handlers_.end() && it->second.owned && !it->second.owner) {
                handlers_.erase(it);
                it = handlers_.end();
            }
            if (it == handlers_.end()) {
                WarnOnce(warnedEvents_, event.function,
                         "Animation event '" + event.function + "' of clip '" + state.clip + "' on '" +
                             Owner().Name() + "' has no receiver.");
                continue;
            }
            const EventHandler call = it->second.call;  // the handler may replace itself
            call(event);
            // The handler changed state, so the remaining events belong to a state no longer
            // playing.
            if (serial != stateSerial_) return;
        }
    }
}

// All conditions must hold, so a transition with none passes. Bools and triggers share the b
// field, which is why If and IfNot serve both.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const Value& v = values_[c.parameter];
        const AnimatorParameterType type = controller_->Parameters()[c.parameter].type;
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the first transition in list order that is due and whose conditions hold, so order is
// priority. Returns true once a state was entered; false means nothing was changed.
bool Animator::TryTransitions(const std::vector<AnimatorTransition>& list, const AnimatorState& state,
                              double from, double to, bool fresh, bool anyState, bool timedOnly) {
    for (const AnimatorTransition& t : list) {
        if (timedOnly && !t.hasExitTime) continue;
        // Without this an any-state transition whose conditions stay true would restart its own
        // destination every step.
        if (anyState && t.destination == current_ && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            bool due = false;
            if (!state.loop || t.exitTime >= 1) {
                // Once passed, the exit time stays due, so the transition can wait here for its
                // conditions.
                due = to + kReachTolerance >= t.exitTime;
            } else {
                // In a looping state an exit time below 1 is due only in the step that crosses it,
                // once per pass. With 0.75, the step 1.7 to 1.8 crosses 1.75; if the conditions
                // fail then, the next chance is 2.75. The pass before the last is tried too, for a
                // step such as 0.7 to 1.1.
                const long long lastPass = static_cast<long long>(std::floor(to + kReachTolerance));
                for (long long pass = std::max(0LL, lastPass - 1); pass <= lastPass && !due; ++pass)
                    due = Reached(static_cast<double>(pass) + t.exitTime, from, to, fresh);
            }
            if (!due) continue;
        }
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only by a transition that is taken, and before entering, so an
        // enter callback can set one again without losing it.
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->Parameters()[c.parameter].type == AnimatorParameterType::Trigger)
                Write(values_[c.parameter].b, false);
        EnterState(t.destination, t.offset);
        return true;
    }
    return false;
}

void Animator::Step(float deltaTime) {
    if (!controller_ || current_ < 0) return;
    // Freed only by the outermost step, since an outer one may still be using them when a callback
    // calls Step again.
    if (stepDepth_ == 0 && (!retired_.empty() || !retiredControllers_.empty())) {
        retired_.clear();
        retiredControllers_.clear();
    }
    // Undoes the count on every way out, including the early returns below.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(stepDepth_);

    // A controller replaced during the step stays alive in retiredControllers_ until the next one.
    const AnimatorController* const controller = controller_.get();
    if (!entered_) {
        entered_ = true;
        CallEnter();
        if (controller_.get() != controller || current_ < 0)
            return;  // an enter behaviour swapped the controller
    }
    // Snapshot for the rest of the step: each later stage runs only while the serial is unchanged,
    // because from, to and state describe this state alone.
    const std::uint64_t serial = stateSerial_;
    const AnimatorState& state = controller->States()[current_];
    // Read and cleared before any callback runs, because entering a state sets fresh_ again for
    // that state's own first step.
    const bool fresh = fresh_;
    fresh_ = false;
    const double from = normalized_;
    // Never runs backwards: a negative product holds the time still. With length 2 and both speeds
    // 1, a delta of 0.1 adds 0.05.
    const double advance =
        std::max(0.0, static_cast<double>(deltaTime) * speed * state.speed) * inverseLength_;
    normalized_ += advance;
    const double to = normalized_;

    if (!state.curves.empty()) {
        // Curves are read within one pass: a looping state at 2.25 samples 0.25, while one that
        // does not loop holds its end value from 1 on.
        const float pass =
            state.loop ? static_cast<float>(to - std::floor(to)) : static_cast<float>(std::min(to, 1.0));
        for (const AnimationCurve& curve : state.curves)
            Write(values_[curve.parameter].f, curve.Evaluate(pass));
    }

    if (!state.events.empty()) FireEvents(state, from, to, fresh);
    // Behaviours update after the events, and not at all if an event changed the state.
    if (serial == stateSerial_ && !behaviours_[current_].empty()) {
        std::vector<StateMachineBehaviour*> list;
        for (const auto& b : behaviours_[current_]) list.push_back(b.get());
        for (StateMachineBehaviour* b : list) {
            b->OnStateUpdate(*this, InfoFor(current_));
            if (serial != stateSerial_) break;
        }
    }
    if (serial == stateSerial_) {
        // Transitions without an exit time read only the parameters: when neither they nor the
        // state changed since a pass that took none, those transitions still fail.
        const bool timedOnly = settledSerial_ == stateSerial_ && settledVersion_ == valuesVersion_;
        // A settled state with no exit-time transition in a list skips that list entirely.
        // Any-state transitions go first and so win over the state's own.
        const bool anyStateDue = !timedOnly || timedTransitions_.back();
        const bool ownDue = !timedOnly || timedTransitions_[current_];
        if (!(anyStateDue &&
              TryTransitions(controller->AnyStateTransitions(), state, from, to, fresh, true, timedOnly)) &&
            !(ownDue && TryTransitions(state.transitions, state, from, to, fresh, false, timedOnly))) {
            // Recorded only when no transition was taken. A later parameter change or state change
            // makes one of these differ and brings back the full check.
            settledSerial_ = stateSerial_;
            settledVersion_ = valuesVersion_;
        }
    }
    // Raised even when the step changed state, after all callbacks, so subscribers see the final
    // state.
    if (Moved.HasSubscribers()) Moved.Raise();
}

// Uses the scaled delta, so animations slow down and stop with the time scale.
void Animator::OnLateFrame() {
    Step(Time::DeltaTime());
}

}  // namespace engine
