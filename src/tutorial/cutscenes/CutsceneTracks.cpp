/*
 * Registers three kinds of timeline track, which show dialogue, move an actor and change its
 * animator. Each kind pairs a check on a clip's JSON with a factory that turns the same JSON into
 * a behaviour, and both sides share the name tables below, so the two must be kept in step.
 * Movement and animation clips act once, on their first processed frame, on the actor bound to the
 * track. Dialogue is driven by a mixer instead, which walks the track's clips in order and calls
 * the bound CutsceneController.
 */
#include "tutorial/cutscenes/CutsceneTracks.h"

#include <optional>
#include <string>

#include "core/util/EnumUtility.h"
#include "engine/AssetFields.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/timeline/TrackKinds.h"
#include "locomotion/AnimalMovement.h"
#include "tutorial/cutscenes/AutomaticMovementBehaviour.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/cutscenes/DialogueMixerBehaviour.h"
#include "tutorial/cutscenes/IndependentAnimationBehaviour.h"
#include "wolves/bodies/WolfBody.h"

namespace Kestrune {

namespace {
using engine::AssetFields;
using Kind = AssetFields::Kind;
using Json = nlohmann::json;

// Accepts a binding that is either an object or one of its components, and gives the object in
// both cases. A null binding fails both casts, so it yields null and callers have to test for
// that.
engine::GameObject* Actor(engine::Object* binding) {
    if (auto* object = dynamic_cast<engine::GameObject*>(binding)) return object;
    if (auto* component = dynamic_cast<engine::Component*>(binding)) return &component->Owner();
    return nullptr;
}

// Fields left out take their defaults; a field of the wrong kind fails the asset.
bool CheckOptional(const Json& clip, AssetFields& fields, const std::string& path,
                   std::initializer_list<std::pair<const char*, Kind>> keys) {
    // A missing key is skipped, and the first key of the wrong kind ends the loop, so later keys
    // are not looked at.
    for (const auto& [key, kind] : keys)
        if (clip.contains(key) && !fields.Optional(clip, path, key, kind)) return false;
    return true;
}
// A missing point passes, because Point supplies the fallback. The tests run in this order on
// purpose: the value must be known to be an array of three before its elements are indexed.
bool CheckPoint(const Json& clip, AssetFields& fields, const std::string& path, const char* key) {
    if (!clip.contains(key)) return true;
    const Json& value = clip[key];
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        return fields.Fail(AssetFields::Path(path, key), "must be three numbers");
    return true;
}
// Converts without testing, so it relies on CheckPoint having accepted the clip. The contains test
// has to come first, since operator[] on a const JSON object must not be given a missing key.
engine::Vector3 Point(const Json& clip, const char* key, engine::Vector3 fallback) {
    if (!clip.contains(key)) return fallback;
    const Json& v = clip[key];
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}
// One of `names`, by its text; a text that names none fails.
template <class E>
bool CheckName(const Json& clip, AssetFields& fields, const std::string& path, const char* key,
               std::initializer_list<std::pair<const char*, E>> names) {
    if (!clip.contains(key)) return true;
    const auto text = fields.Text(clip, path, key);
    if (!text) return false;
    // The comparison is exact, case included: "Run" matches kSpeeds but "run" does not.
    for (const auto& [name, value] : names)
        if (*text == name) return true;
    // Lists the accepted names for the message. With kSpeeds and the text "Jog" it reads: 'Jog' is
    // not one of Walk, Run.
    std::string known;
    for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
    return fields.Fail(AssetFields::Path(path, key), "'" + *text + "' is not one of " + known);
}
// Counterpart of CheckName for reading. An unknown text quietly becomes the fallback here, so a
// typing error is only reported if the kind's check tests the same key against the same table.
template <class E>
E Named(const Json& clip, const char* key, std::initializer_list<std::pair<const char*, E>> names,
        E fallback) {
    if (!clip.contains(key)) return fallback;
    const std::string text = clip[key].get<std::string>();
    for (const auto& [name, value] : names)
        if (text == name) return value;
    return fallback;
}

// Texts allowed in the asset and the values they stand for. CheckName and Named both read these
// tables, so a new entry is accepted and converted at once.
const std::initializer_list<std::pair<const char*, MovementSpeed>> kSpeeds = {{"Walk", MovementSpeed::Walk},
                                                                              {"Run", MovementSpeed::Run}};
using ParamType = IndependentAnimationBehaviour::ParamType;
const std::initializer_list<std::pair<const char*, ParamType>> kParamTypes = {
    {"BOOL", ParamType::BOOL}, {"TRIGGER", ParamType::TRIGGER}, {"FLOAT", ParamType::FLOAT}};
const std::initializer_list<std::pair<const char*, Personality>> kPersonalities = {
    {"Alpha", Personality::Alpha},
    {"Beta", Personality::Beta},
    {"Hunter", Personality::Hunter},
    {"Omega", Personality::Omega}};

// Shared by the clip factory and the mixer factory, so both see the same values. The defaults
// cover missing keys only; a value of the wrong type would throw, which the kind's check rules out
// beforehand.
DialogueBehaviour ReadDialogue(const Json& clip) {
    DialogueBehaviour behaviour;
    behaviour.AutoSkipAtEnd = clip.value("autoSkipAtEnd", false);
    behaviour.Unskippable = clip.value("unskippable", false);
    if (clip.contains("autoSkipTimes"))
        for (const Json& time : clip["autoSkipTimes"]) behaviour.AutoSkipTimes.push_back(time.get<float>());
    return behaviour;
}

engine::TrackKind DialogueKind() {
    engine::TrackKind kind;
    kind.check = [](const Json& clip, AssetFields& fields, const std::string& path) {
        if (!CheckOptional(clip, fields, path,
                           {{"autoSkipAtEnd", Kind::Boolean},
                            {"unskippable", Kind::Boolean},
                            {"autoSkipTimes", Kind::List}}))
            return false;
        // CheckOptional has already established that this is a list, so only its elements are left
        // to test. Zero is allowed: [0, 1.5] passes, while [0, -1] fails with a path ending at
        // index 1.
        if (clip.contains("autoSkipTimes"))
            for (std::size_t i = 0; i < clip["autoSkipTimes"].size(); ++i) {
                const Json& time = clip["autoSkipTimes"][i];
                if (!time.is_number() || time.get<double>() < 0)
                    return fields.Fail(AssetFields::Path(AssetFields::Path(path, "autoSkipTimes"), i),
                                       "must be a number of seconds, 0 or more");
            }
        return true;
    };
    kind.makeClip = [](const engine::TimelineClip& clip) {
        return std::make_unique<DialogueBehaviour>(ReadDialogue(clip.fields));
    };
    // The mixer gets its own copies, in track order. That order matters, because a clip's index is
    // also the conversation number handed to the controller.
    kind.makeMixer = [](const engine::TimelineTrack& track) {
        std::vector<DialogueBehaviour> clips;
        for (const auto& clip : track.clips) clips.push_back(ReadDialogue(clip.fields));
        return std::make_unique<DialogueMixerBehaviour>(std::move(clips));
    };
    return kind;
}

engine::TrackKind MovementKind() {
    engine::TrackKind kind;
    kind.check = [](const Json& clip, AssetFields& fields, const std::string& path) {
        return CheckOptional(
                   clip, fields, path,
                   {{"warpTo", Kind::Boolean}, {"rotation", Kind::Number}, {"faceDir", Kind::Boolean}}) &&
               CheckName(clip, fields, path, "moveSpeed", kSpeeds) &&
               CheckPoint(clip, fields, path, "destination") && CheckPoint(clip, fields, path, "dirToFace");
    };
    kind.makeClip = [](const engine::TimelineClip& clip) {
        auto behaviour = std::make_unique<AutomaticMovementBehaviour>();
        const Json& f = clip.fields;
        // Every field may be absent. An empty clip therefore walks to x 0, z 0, and one holding
        // only faceDir true turns towards (0, 0, 1).
        behaviour->warpTo = f.value("warpTo", false);
        behaviour->rotation = f.value("rotation", 0.0f);
        behaviour->moveSpeed = Named(f, "moveSpeed", kSpeeds, MovementSpeed::Walk);
        behaviour->destination = Point(f, "destination", engine::Vector3(0));
        behaviour->faceDir = f.value("faceDir", false);
        behaviour->dirToFace = Point(f, "dirToFace", engine::Vector3(0, 0, 1));
        // Must follow the assignments above, as it reads faceDir and replaces destination. The
        // ground is thus sampled when the clip is made, not when it plays.
        behaviour->DropDestinationToGround();
        return behaviour;
    };
    return kind;
}

engine::TrackKind AnimationKind() {
    engine::TrackKind kind;
    kind.check = [](const Json& clip, AssetFields& fields, const std::string& path) {
        return CheckOptional(clip, fields, path,
                             {{"setParameter", Kind::Boolean},
                              {"paramName", Kind::Text},
                              {"setBoolToTrue", Kind::Boolean},
                              {"floatValue", Kind::Number},
                              {"adjustPersonality", Kind::Boolean},
                              {"updateVelocity", Kind::Boolean},
                              {"xVelocity", Kind::Number},
                              {"zVelocity", Kind::Number}}) &&
               CheckName(clip, fields, path, "paramType", kParamTypes) &&
               CheckName(clip, fields, path, "personality", kPersonalities);
    };
    kind.makeClip = [](const engine::TimelineClip& clip) {
        auto behaviour = std::make_unique<IndependentAnimationBehaviour>();
        const Json& f = clip.fields;
        // The asset key and the member are spelled differently; the key is what existing assets
        // are matched against.
        behaviour->setParamater = f.value("setParameter", false);
        behaviour->paramName = f.value("paramName", std::string());
        behaviour->paramType = Named(f, "paramType", kParamTypes, ParamType::BOOL);
        behaviour->setBoolToTrue = f.value("setBoolToTrue", false);
        behaviour->floatValue = f.value("floatValue", 0.0f);
        behaviour->adjustPersonality = f.value("adjustPersonality", false);
        behaviour->personality = Named(f, "personality", kPersonalities, Personality::Alpha);
        behaviour->updateVelocity = f.value("updateVelocity", false);
        behaviour->xVelocity = f.value("xVelocity", 0.0f);
        behaviour->zVelocity = f.value("zVelocity", 0.0f);
        return behaviour;
    };
    return kind;
}
}  // namespace

// Handles one clip at a time, and at most one change per frame. If the weights go from {1, 0} to
// {0, 1}, that frame closes conversation 0 and moves the index to 1, and the next unpaused frame
// shows conversation 1.
void DialogueMixerBehaviour::ProcessFrame(engine::Object* binding, std::span<const float> weights) {
    auto* controller = dynamic_cast<CutsceneController*>(binding);
    if (!controller) return;
    // Once the last clip is closed the index equals the clip count and nothing more happens. While
    // the controller is paused the state is frozen, so the next conversation cannot open early.
    if (currentDialogue >= static_cast<int>(clips_.size()) || controller->CutscenePaused()) return;
    const DialogueBehaviour& clip = clips_[currentDialogue];
    // A clip without a weight counts as weight 0, that is, as not playing.
    const float weight = currentDialogue < static_cast<int>(weights.size()) ? weights[currentDialogue] : 0.0f;
    if (showingDialogue && weight <= 0) {
        // The clip has run out with its dialogue still showing: either the dialogue is closed and
        // the timeline runs on, or the cutscene is paused on it. Both calls need the index before
        // it is advanced.
        if (clip.AutoSkipAtEnd)
            controller->HideDialogue(currentDialogue);
        else
            controller->PauseCutscene(currentDialogue);
        showingDialogue = false;
        ++currentDialogue;
    } else if (!showingDialogue && weight > 0) {
        controller->ShowDialogue(currentDialogue, clip.Unskippable, clip.AutoSkipTimes);
        showingDialogue = true;
    }
}

// Keeps x and z and replaces the authored height with that of the surface hit by a ray straight
// down. If nothing is hit, the authored height stays. Clips that only turn the actor have no use
// for a destination and skip the ray.
void AutomaticMovementBehaviour::DropDestinationToGround() {
    if (faceDir) return;
    const engine::Ray ray({destination.x, GROUND_RAY_HEIGHT, destination.z}, {0, -1, 0});
    if (auto hit = engine::Physics::Raycast(ray, GROUND_RAY_LENGTH,
                                            engine::LayerMask::GetMask({"Default", "terrain"}), true))
        destination = hit->point;
}

void AutomaticMovementBehaviour::ProcessFrame(const engine::ClipFrame& frame) {
    if (m_FirstFrameHappened) return;
    // Set before the actor is looked up, so a clip whose binding has no AnimalMovement does
    // nothing for good instead of searching again each frame.
    m_FirstFrameHappened = true;
    engine::GameObject* actor = Actor(frame.binding);
    AnimalMovement* movement = actor ? actor->GetComponentInChildren<AnimalMovement>() : nullptr;
    if (!movement) return;
    // The modes exclude each other, and faceDir wins over warpTo when both are set. moveSpeed
    // matters only in the last branch, rotation only when warping.
    if (faceDir) {
        movement->FaceDirection(dirToFace);
    } else if (warpTo) {
        movement->WarpTo(destination);
        // Only the turn about y is replaced; the actor's x and z angles are kept.
        const engine::Vector3 angles = actor->transform.EulerAngles();
        actor->transform.SetEulerAngles({angles.x, rotation, angles.z});
    } else {
        movement->SetTopSpeed(moveSpeed == MovementSpeed::Run ? AnimalMovement::RUN_TOP_SPEED
                                                              : AnimalMovement::WALK_TOP_SPEED);
        movement->MoveToPosition(destination);
    }
}

// The parameter, personality and velocity changes are independent, so one clip may make all three.
// All of them need an animator, including the personality change, which goes to the body instead.
void IndependentAnimationBehaviour::ProcessFrame(const engine::ClipFrame& frame) {
    if (m_FirstFrameHappened) return;
    m_FirstFrameHappened = true;
    engine::GameObject* actor = Actor(frame.binding);
    auto* animator = actor ? actor->GetComponentInChildren<engine::Animator>() : nullptr;
    if (!animator) return;
    if (setParamater) {
        switch (paramType) {
            case ParamType::FLOAT:
                animator->SetFloat(paramName, floatValue);
                break;
            case ParamType::TRIGGER:
                animator->SetTrigger(paramName);
                break;
            case ParamType::BOOL:
                animator->SetBool(paramName, setBoolToTrue);
                break;
        }
    }
    // An actor without a WolfBody simply skips this step, and the velocity below is still applied.
    if (adjustPersonality)
        if (auto* body = actor->GetComponentInChildren<WolfBody>()) body->UpdatePersonality(personality);
    if (updateVelocity) {
        animator->SetFloat("velx", xVelocity);
        animator->SetFloat("velz", zVelocity);
    }
}

// These strings identify the kinds, so changing one also affects whatever refers to a track by
// that name.
void RegisterCutsceneTrackKinds() {
    engine::TrackKinds::Register("dialogue", DialogueKind());
    engine::TrackKinds::Register("automaticMovement", MovementKind());
    engine::TrackKinds::Register("independentAnimation", AnimationKind());
}

}  // namespace Kestrune
