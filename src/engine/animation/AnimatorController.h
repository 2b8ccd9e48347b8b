#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

// If/IfNot test bools and triggers; Greater/Less test floats and ints; Equals/NotEqual ints.
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// Transitions are instant: the next state starts the frame the transition is taken.
struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    float offset = 0;                  // normalized time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

// A mark in a clip that calls a named operation on the body.
struct AnimationClipEvent {
    float time = 0;  // normalized, 0 to 1
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// A clip curve that drives a float parameter while its state plays (piecewise linear over the
// normalized time of one pass).
struct AnimationCurve {
    int parameter = -1;
    std::vector<std::pair<float, float>> keys;  // (normalized time, value), times ascending
    float Evaluate(float normalizedTime) const;
};

struct AnimatorState {
    std::string name;
    std::string clip;
    float length = 1;  // seconds of the clip at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationClipEvent> events;  // ordered by time
    std::vector<AnimationCurve> curves;
    std::vector<std::string> behaviours;  // registered behaviour names
    std::vector<AnimatorTransition> transitions;
};

// An animator controller as authored: parameters, one layer of states ("Base Layer") with
// clips, events, curves, behaviours and transitions. Immutable once parsed; animators share it.
class AnimatorController {
public:
    // Checks every field; on the first fault logs "<source>: <field>: <problem>" and returns null.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& json,
                                                           const std::string& source);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyStateTransitions_; }
    int DefaultState() const { return defaultState_; }

    int FindState(std::string_view name) const;      // -1 when absent
    int FindParameter(std::string_view name) const;  // -1 when absent

private:
    friend class AnimatorControllerParser;
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyStateTransitions_;
    int defaultState_ = 0;
};

}  // namespace engine
