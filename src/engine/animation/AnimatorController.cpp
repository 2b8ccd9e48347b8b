/*
 * Turns a JSON description of an animator into a shared, read-only controller, and evaluates the
 * curves such a controller holds. Parsing runs in a fixed order: parameters, then state names,
 * then each state's body, then the any-state transitions and the default state. That order matters
 * because names are replaced by vector indices as they are read, and an index can only be found
 * once its target is stored. The helpers check a value's JSON type before converting it and report
 * failure through their return value, so a fault at any depth unwinds to a null result and a
 * half-filled controller never reaches the caller.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/AssetFields.h"
#include "engine/Log.h"

namespace engine {

// Times outside the keys are clamped: before the first key its value holds, after the last key
// that one's does. A curve with one key is therefore constant, and one with no keys gives 0.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        // The first key at or after t ends the segment, and t is already known to lie past the key
        // before it. With keys (0, 0), (0.5, 1), (1, 0) and t = 0.75, the segment runs from 0.5 to
        // 1 and gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5.
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

// Exact, case-sensitive linear search. The parser also calls it while the list is still being
// filled, and then it sees only the states stored so far.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Reads one controller; the first fault is logged with its field path and stops the parse.
class AnimatorControllerParser {
public:
    using Kind = AssetFields::Kind;

    // Keeps a reference to the source text, not a copy, so that string must outlive the parser.
    explicit AnimatorControllerParser(const std::string& source) : source_(source) {}

    // The controller is writable only in here, through c_; the caller gets a pointer to const. On
    // an early return the local shared_ptr frees whatever was built.
    std::shared_ptr<const AnimatorController> Run(const nlohmann::json& json) {
        auto controller = std::make_shared<AnimatorController>();
        c_ = controller.get();
        if (!json.is_object()) return Fail("", AssetFields::Not(Kind::Object));
        if (!String(json, "name", "name", c_->name_, true)) return nullptr;
        // Must come before the states: curves and conditions look their parameters up by name and
        // store the index.
        if (!Parameters(json)) return nullptr;
        const auto states = json.find("states");
        if (states == json.end() || !states->is_array())
            return Fail("states", AssetFields::MissingOrNot(Kind::List));
        // Guarantees a first state, which the default state below relies on.
        if (states->empty()) return Fail("states", "must hold at least one state");
        // Names first, so transitions can point forwards.
        for (std::size_t i = 0; i < states->size(); ++i) {
            const auto& s = (*states)[i];
            const std::string field = "states[" + std::to_string(i) + "]";
            if (!s.is_object()) return Fail(field, AssetFields::Not(Kind::Object));
            AnimatorState state;
            if (!String(s, "name", field + ".name", state.name, true)) return nullptr;
            // The search covers only earlier entries, so for states A, B, A the fault is reported
            // at states[2].name.
            if (c_->FindState(state.name) >= 0)
                return Fail(field + ".name", "duplicate state '" + state.name + "'");
            // One push per JSON entry keeps index i the same in both lists, and the second pass
            // pairs them by it.
            c_->states_.push_back(std::move(state));
        }
        // The state list no longer grows from here on, so the reference handed to State stays
        // valid and the indices found by FindState are final.
        for (std::size_t i = 0; i < states->size(); ++i)
            if (!State((*states)[i], c_->states_[i], "states[" + std::to_string(i) + "]")) return nullptr;
        if (const auto any = json.find("anyStateTransitions"); any != json.end())
            if (!Transitions(*any, "anyStateTransitions", c_->anyStateTransitions_, true)) return nullptr;
        // String leaves its output alone when an optional key is absent, so the first state stays
        // the default unless another is named.
        std::string defaultState = c_->states_.front().name;
        if (!String(json, "defaultState", "defaultState", defaultState, false)) return nullptr;
        c_->defaultState_ = c_->FindState(defaultState);
        if (c_->defaultState_ < 0) return Fail("defaultState", "unknown state '" + defaultState + "'");
        return controller;
    }

private:
    // Returning nullptr_t lets Run write "return Fail(...)" and yield a null shared_ptr. An empty
    // field stands for the document root, which has no path to print.
    std::nullptr_t Fail(const std::string& field, const std::string& problem) {
        Log::Error(field.empty() ? source_ + ": " + problem : AssetFields::Line(source_, field, problem));
        return nullptr;
    }
    // The same report for the helpers that return bool.
    bool Fails(const std::string& field, const std::string& problem) {
        Fail(field, problem);
        return false;
    }

    // An absent optional key succeeds and keeps the value already in out, which is how the
    // defaults in the structs survive. A key that is present must hold non-empty text, even when
    // it is optional.
    bool String(const nlohmann::json& o, const char* key, const std::string& field, std::string& out,
                bool required) {
        const auto it = o.find(key);
        if (it == o.end()) return required ? Fails(field, AssetFields::MissingOrNot(Kind::Text)) : true;
        if (!it->is_string())
            return Fails(field,
                         required ? AssetFields::MissingOrNot(Kind::Text) : AssetFields::Not(Kind::Text));
        if (it->get_ref<const std::string&>().empty()) return Fails(field, "must be a non-empty text");
        out = it->get<std::string>();
        return true;
    }
    // Accepts JSON integers as well as fractions. As in String, out changes only on success with
    // the key present, so a state without "speed" keeps 1.
    bool Number(const nlohmann::json& o, const char* key, const std::string& field, float& out,
                bool required) {
        const auto it = o.find(key);
        if (it == o.end()) return required ? Fails(field, AssetFields::MissingOrNot(Kind::Number)) : true;
        if (!it->is_number())
            return Fails(field,
                         required ? AssetFields::MissingOrNot(Kind::Number) : AssetFields::Not(Kind::Number));
        out = it->get<float>();
        return true;
    }
    // Always optional. Only true and false pass; the numbers 0 and 1 are rejected.
    bool Bool(const nlohmann::json& o, const char* key, const std::string& field, bool& out) {
        const auto it = o.find(key);
        if (it == o.end()) return true;
        if (!it->is_boolean()) return Fails(field, AssetFields::Not(Kind::Boolean));
        out = it->get<bool>();
        return true;
    }

    // Authored order sets each parameter's index, which curves and conditions store. A missing
    // list is valid and leaves the controller without parameters.
    bool Parameters(const nlohmann::json& json) {
        const auto it = json.find("parameters");
        if (it == json.end()) return true;
        if (!it->is_array()) return Fails("parameters", AssetFields::Not(Kind::List));
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& p = (*it)[i];
            const std::string field = "parameters[" + std::to_string(i) + "]";
            if (!p.is_object()) return Fails(field, AssetFields::Not(Kind::Object));
            AnimatorParameter parameter;
            std::string type;
            if (!String(p, "name", field + ".name", parameter.name, true)) return false;
            if (c_->FindParameter(parameter.name) >= 0)
                return Fails(field + ".name", "duplicate parameter '" + parameter.name + "'");
            if (!String(p, "type", field + ".type", type, true)) return false;
            float value = 0;
            // Bool is left out because its default is a JSON boolean, which Number would reject.
            if (type != "bool" && !Number(p, "default", field + ".default", value, false)) return false;
            if (type == "float") {
                parameter.type = AnimatorParameterType::Float;
                parameter.defaultFloat = value;
            } else if (type == "int") {
                parameter.type = AnimatorParameterType::Int;
                // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
                parameter.defaultInt = static_cast<int>(value);
            } else if (type == "bool") {
                parameter.type = AnimatorParameterType::Bool;
                if (const auto d = p.find("default"); d != p.end()) {
                    if (!d->is_boolean()) return Fails(field + ".default", AssetFields::Not(Kind::Boolean));
                    parameter.defaultBool = d->get<bool>();
                }
            } else if (type == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
            } else {
                return Fails(field + ".type", "must be float, int, bool or trigger");
            }
            c_->parameters_.push_back(std::move(parameter));
        }
        return true;
    }

    // Fills in a state whose name the first pass already stored. All parameters and all state
    // names must be known before this runs.
    bool State(const nlohmann::json& s, AnimatorState& state, const std::string& field) {
        if (!String(s, "clip", field + ".clip", state.clip, true)) return false;
        if (!Number(s, "length", field + ".length", state.length, true)) return false;
        // Animation steps divide by the clip length, so zero must not get through. Written as a
        // negated test, it would also turn away NaN, which "length <= 0" would let pass.
        if (!(state.length > 0)) return Fails(field + ".length", "must be above 0");
        if (!Bool(s, "loop", field + ".loop", state.loop)) return false;
        if (!Number(s, "speed", field + ".speed", state.speed, false)) return false;
        // Zero is allowed and makes normalized time stand still in that state.
        if (!(state.speed >= 0)) return Fails(field + ".speed", "must be 0 or more");
        if (const auto events = s.find("events"); events != s.end()) {
            if (!events->is_array()) return Fails(field + ".events", AssetFields::Not(Kind::List));
            for (std::size_t i = 0; i < events->size(); ++i) {
                const auto& e = (*events)[i];
                const std::string ef = field + ".events[" + std::to_string(i) + "]";
                if (!e.is_object()) return Fails(ef, AssetFields::Not(Kind::Object));
                AnimationClipEvent event;
                if (!Number(e, "time", ef + ".time", event.time, true)) return false;
                // Event times are fractions of the clip, not seconds: in a clip of 2 seconds, a
                // mark at 0.5 seconds is written 0.25.
                if (event.time < 0 || event.time > 1) return Fails(ef + ".time", "must be from 0 to 1");
                if (!String(e, "function", ef + ".function", event.function, true)) return false;
                if (!Number(e, "float", ef + ".float", event.floatParameter, false)) return false;
                float intValue = 0;
                if (!Number(e, "int", ef + ".int", intValue, false)) return false;
                event.intParameter = static_cast<int>(intValue);
                // Read directly instead of through String, because an empty text is allowed here.
                if (const auto str = e.find("string"); str != e.end()) {
                    if (!str->is_string()) return Fails(ef + ".string", AssetFields::Not(Kind::Text));
                    event.stringParameter = str->get<std::string>();
                }
                state.events.push_back(std::move(event));
            }
            // Events may be authored in any order. The stable sort keeps that order for equal
            // times: a at 0.5, b at 0.2, c at 0.5 become b, a, c.
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        if (const auto curves = s.find("curves"); curves != s.end()) {
            if (!curves->is_array()) return Fails(field + ".curves", AssetFields::Not(Kind::List));
            for (std::size_t i = 0; i < curves->size(); ++i) {
                const auto& cv = (*curves)[i];
                const std::string cf = field + ".curves[" + std::to_string(i) + "]";
                if (!cv.is_object()) return Fails(cf, AssetFields::Not(Kind::Object));
                AnimationCurve curve;
                std::string name;
                if (!String(cv, "parameter", cf + ".parameter", name, true)) return false;
                curve.parameter = c_->FindParameter(name);
                // The test for -1 must come first, since it keeps the lookup on the next line from
                // indexing with a negative number.
                if (curve.parameter < 0 ||
                    c_->parameters_[curve.parameter].type != AnimatorParameterType::Float)
                    return Fails(cf + ".parameter", "'" + name + "' is not a float parameter");
                const auto keys = cv.find("keys");
                if (keys == cv.end() || !keys->is_array() || keys->empty())
                    return Fails(cf + ".keys", "must be a non-empty array");
                for (const auto& k : *keys) {
                    // The size is checked before the elements are touched, and both must be
                    // numbers before they are converted below.
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                        return Fails(cf + ".keys", "each key must be [time, value]");
                    // Equal times pass and make a jump. With keys [0.5, 1] and [0.5, 3], Evaluate
                    // gives 1 at exactly 0.5 and starts from 3 just after it. Unlike events, keys
                    // are not sorted here.
                    if (!curve.keys.empty() && k[0].get<float>() < curve.keys.back().first)
                        return Fails(cf + ".keys", "times must ascend");
                    curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
                }
                state.curves.push_back(std::move(curve));
            }
        }
        if (const auto behaviours = s.find("behaviours"); behaviours != s.end()) {
            if (!behaviours->is_array()) return Fails(field + ".behaviours", AssetFields::Not(Kind::List));
            for (const auto& b : *behaviours) {
                // Only the form is checked; whether a behaviour is registered under the name is
                // not tested here.
                if (!b.is_string() || b.get_ref<const std::string&>().empty())
                    return Fails(field + ".behaviours", "each entry must be a behaviour name");
                state.behaviours.push_back(b.get<std::string>());
            }
        }
        if (const auto transitions = s.find("transitions"); transitions != s.end())
            if (!Transitions(*transitions, field + ".transitions", state.transitions, false)) return false;
        return true;
    }

    // Shared by the states' own lists and the any-state list; anyState only decides whether an
    // exit time is allowed. Entries are appended in authored order, which is the order the
    // animator tries them in.
    bool Transitions(const nlohmann::json& list, const std::string& field,
                     std::vector<AnimatorTransition>& out, bool anyState) {
        if (!list.is_array()) return Fails(field, AssetFields::Not(Kind::List));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& t = list[i];
            const std::string tf = field + "[" + std::to_string(i) + "]";
            if (!t.is_object()) return Fails(tf, AssetFields::Not(Kind::Object));
            AnimatorTransition transition;
            std::string to;
            if (!String(t, "to", tf + ".to", to, true)) return false;
            // Every state name is stored by now, so a transition may lead to a later state or back
            // to its own.
            transition.destination = c_->FindState(to);
            if (transition.destination < 0) return Fails(tf + ".to", "unknown state '" + to + "'");
            if (const auto exit = t.find("exitTime"); exit != t.end()) {
                // An exit time is measured in the source state's normalized time, and an any-state
                // transition has no single source state.
                if (anyState) return Fails(tf + ".exitTime", "any-state transitions have no exit time");
                // There is no upper limit, so 2.5 is accepted, while the offset below must stay
                // within one pass of the clip.
                if (!exit->is_number() || exit->get<float>() < 0)
                    return Fails(tf + ".exitTime", "must be a number, 0 or more");
                transition.hasExitTime = true;
                transition.exitTime = exit->get<float>();
            }
            if (!Number(t, "offset", tf + ".offset", transition.offset, false)) return false;
            if (transition.offset < 0 || transition.offset > 1)
                return Fails(tf + ".offset", "must be from 0 to 1");
            if (!Bool(t, "canTransitionToSelf", tf + ".canTransitionToSelf", transition.canTransitionToSelf))
                return false;
            if (const auto conditions = t.find("conditions"); conditions != t.end()) {
                if (!conditions->is_array()) return Fails(tf + ".conditions", AssetFields::Not(Kind::List));
                for (std::size_t k = 0; k < conditions->size(); ++k)
                    if (!Condition((*conditions)[k], tf + ".conditions[" + std::to_string(k) + "]",
                                   transition))
                        return false;
            }
            // With neither, nothing would say when to take the transition. An empty conditions
            // list counts the same as a missing one.
            if (!transition.hasExitTime && transition.conditions.empty())
                return Fails(tf, "needs conditions or an exit time");
            out.push_back(std::move(transition));
        }
        return true;
    }

    // Appends one condition to the transition, but only after the mode has been found to suit the
    // parameter's type.
    bool Condition(const nlohmann::json& c, const std::string& field, AnimatorTransition& transition) {
        if (!c.is_object()) return Fails(field, AssetFields::Not(Kind::Object));
        std::string name, mode;
        if (!String(c, "parameter", field + ".parameter", name, true)) return false;
        AnimatorCondition condition;
        condition.parameter = c_->FindParameter(name);
        if (condition.parameter < 0) return Fails(field + ".parameter", "unknown parameter '" + name + "'");
        const AnimatorParameterType type = c_->parameters_[condition.parameter].type;
        if (!String(c, "mode", field + ".mode", mode, true)) return false;
        // Optional for every mode: without it, "greater" compares with 0.
        if (!Number(c, "threshold", field + ".threshold", condition.threshold, false)) return false;
        using M = AnimatorConditionMode;
        using T = AnimatorParameterType;
        struct Entry {
            const char* name;
            M mode;
        };
        static constexpr Entry kModes[] = {{"if", M::If},           {"ifNot", M::IfNot},
                                           {"greater", M::Greater}, {"less", M::Less},
                                           {"equals", M::Equals},   {"notEqual", M::NotEqual}};
        const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                        [&](const Entry& e) { return mode == e.name; });
        if (found == std::end(kModes)) return Fails(field + ".mode", "unknown mode '" + mode + "'");
        condition.mode = found->mode;
        // Triggers accept only "if", bools also "ifNot", and floats only "greater" and "less", so
        // "equals" on a float is a fault. The int case is written by exclusion: a mode added to
        // the enum and the table would apply to ints at once, but to the other types only when
        // listed here.
        const bool fits = (type == T::Trigger && condition.mode == M::If) ||
                          (type == T::Bool && (condition.mode == M::If || condition.mode == M::IfNot)) ||
                          (type == T::Float && (condition.mode == M::Greater || condition.mode == M::Less)) ||
                          (type == T::Int && condition.mode != M::If && condition.mode != M::IfNot);
        if (!fits) return Fails(field + ".mode", "'" + mode + "' does not apply to parameter '" + name + "'");
        transition.conditions.push_back(condition);
        return true;
    }

    const std::string& source_;
    // Does not own the controller. It is null until Run sets it, so the reading helpers may only
    // be called from within Run.
    AnimatorController* c_ = nullptr;
};

// The parser is a temporary that lasts for this one statement, so its reference to source stays
// valid throughout. The controller outlives it through the returned pointer.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& json,
                                                                    const std::string& source) {
    return AnimatorControllerParser(source).Run(json);
}

}  // namespace engine
