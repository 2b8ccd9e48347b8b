#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

struct AnimationClipInfo {
    std::string name;
    float length = 0;
};

// Plays an animator controller on a body, headless: the current state's normalized time grows by
// frame time × speed × state speed / clip length. Steps run in OnLateFrame, after every OnFrame
// and routine of the frame has set its parameters. Each step: advance, drive curves, fire the
// clip events passed, update behaviours, then take at most one transition (any-state ones first,
// then the state's own, in authored order). Transitions are instant: the old state's behaviours
// get exit, the new state's enter, in the same step. There are no cross-fades, so there is no
// "in transition" phase to ask about.
//
// Without a controller (none named, or the asset missing or malformed) the animator is inert:
// parameter sets warn and change nothing, the state name is empty.
class Animator : public Component {
public:
    static constexpr std::string_view BASE_LAYER = "Base Layer";
    using EventHandler = std::function<void(const AnimationClipEvent&)>;

    Animator() = default;
    // Loads the controller at once, so parameters and Play work straight after AddComponent.
    explicit Animator(std::string_view controllerName) { SetController(controllerName); }

    // Loads from AnimatorControllerLibrary; false (logged by the library) leaves the animator inert.
    bool SetController(std::string_view name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }
    const std::string& ControllerName() const { return controllerName_; }
    bool IsInert() const { return !controller_; }

    // Parameters. A name the controller lacks (or of another kind) logs "Parameter 'NAME' does
    // not exist." once per animator and name, and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;  // set and not yet consumed
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // Damped: moves the float towards `value` over about `dampTime` seconds, one call per frame.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Exactly that name (case matters), any kind.
    bool HasParameter(std::string_view name) const;

    // Starts `state` at once at `normalizedTime` (restarting it when it is already current). An
    // unknown state logs a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);

    float speed = 1;
    // Kept for callers that switch it; a headless body has no root motion to apply.
    bool applyRootMotion = true;

    const std::string& CurrentStateName() const;
    float NormalizedTime() const { return static_cast<float>(normalized_); }
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Every state's clip, in state order, once per clip name.
    std::vector<AnimationClipInfo> Clips() const;

    // Clip events call the handler registered under their function name. With an owner the
    // handler is dropped once the owner is destroyed. An event with no handler logs once per name.
    void SetEventHandler(std::string function, EventHandler handler, Component* owner = nullptr);
    void RemoveEventHandler(std::string_view function);

    // Behaviours made from the controller's names, plus any added by code.
    void AddBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour);
    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : behaviours_)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& list : behaviours_)
            for (const auto& b : list)
                if (auto* t = dynamic_cast<T*>(b.get())) found.push_back(t);
        return found;
    }

    // Raised after each animation step (where a body that moves itself follows its animation).
    Event<Animator> Moved;

    // One animation step of `deltaTime` seconds of game time; OnLateFrame calls it.
    void Step(float deltaTime);

    void OnLateFrame() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  // damped floats
    };
    struct Handler {
        EventHandler call;
        Ref<Component> owner;
        bool owned = false;
    };

    int Parameter(std::string_view name, AnimatorParameterType type) const;  // warns once when absent
    void WarnOnce(std::set<std::string, std::less<>>& seen, std::string_view key,
                  const std::string& text) const;
    void EnterState(int state, double normalizedTime);
    void SetCurrent(int state);
    void CallEnter();
    void CallExit();
    void FireEvents(const AnimatorState& state, double from, double to, bool fresh);
    bool Reached(double point, double from, double to, bool fresh) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool TryTransitions(const std::vector<AnimatorTransition>& list, const AnimatorState& state, double from,
                        double to, bool fresh, bool anyState, bool timedOnly);
    // Every change of a parameter's value goes through here, so a step can tell nothing changed.
    template <class T>
    void Write(T& slot, T value);
    AnimatorStateInfo InfoFor(int state) const;

    std::string controllerName_;
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::unordered_map<std::string, Handler> handlers_;
    int current_ = -1;
    double normalized_ = 0;
    double inverseLength_ = 1;         // of the current state's clip: a step multiplies instead of dividing
    bool entered_ = false;             // enter behaviours of the current state ran
    bool fresh_ = true;                // no step since the state began: events at its start time are due
    std::uint64_t stateSerial_ = 0;    // bumped on every state change, so a step notices re-entry
    std::uint64_t valuesVersion_ = 0;  // bumped on every change of a parameter's value
    // The state serial and values version of the last step that took no transition.
    std::uint64_t settledSerial_ = ~std::uint64_t{0};
    std::uint64_t settledVersion_ = 0;
    // Behaviours of a controller replaced during a step live until the next step.
    std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> retired_;
    std::vector<std::shared_ptr<const AnimatorController>> retiredControllers_;
    int stepDepth_ = 0;
    // By state, then the any-state list last: whether the list holds a transition with an exit time.
    std::vector<std::uint8_t> timedTransitions_;
    mutable std::set<std::string, std::less<>> warnedParameters_;
    mutable std::set<std::string, std::less<>> warnedEvents_;
};

}  // namespace engine
