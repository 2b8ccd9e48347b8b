/*
 * Holds the registry that maps a track kind's name to its functions, and the standard kinds it
 * starts with. A kind's check vets a clip's JSON while the asset is read; its factory later turns
 * the same clip into a behaviour, which relies on that check and reads the fields directly.
 * Behaviours look up their target from the binding on every call and do nothing when it is absent.
 * The standard kinds act through their clips alone, without a mixer.
 */
#include "engine/timeline/TrackKinds.h"

#include <map>

#include "engine/AssetFields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
using Kind = AssetFields::Kind;

// A track may be bound to the object or straight to the component it drives.
template <class T>
T* Bound(Object* binding) {
    // The exact type is tried first, so a binding to one particular component drives that one,
    // even if its object has others of the same type. Any other component leads to its owner's T.
    // A null binding fails every cast and gives null.
    if (auto* direct = dynamic_cast<T*>(binding)) return direct;
    if (auto* object = dynamic_cast<GameObject*>(binding)) return object->GetComponent<T>();
    if (auto* component = dynamic_cast<Component*>(binding)) return component->Owner().GetComponent<T>();
    return nullptr;
}
// Resolves a binding to its game object, for clips that act on the object as a whole; a bound
// component stands for its owner.
GameObject* BoundObject(Object* binding) {
    if (auto* object = dynamic_cast<GameObject*>(binding)) return object;
    if (auto* component = dynamic_cast<Component*>(binding)) return &component->Owner();
    return nullptr;
}

bool CheckPoint(const nlohmann::json& clip, AssetFields& fields, const std::string& path, const char* key) {
    const auto* value = fields.Require(clip, path, key, Kind::List);
    if (!value) return false;
    // The size is tested first, so the indexing after it stays inside the list.
    if (value->size() != 3 || !(*value)[0].is_number() || !(*value)[1].is_number() ||
        !(*value)[2].is_number())
        return fields.Fail(AssetFields::Path(path, key), "must be three numbers");
    return true;
}
// Expects a value that CheckPoint has accepted; it tests neither the length nor the types.
Vector3 Point(const nlohmann::json& value) {
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}
bool CheckAlpha(const nlohmann::json& clip, AssetFields& fields, const std::string& path, const char* key) {
    const auto* value = fields.Require(clip, path, key, Kind::Number);
    if (!value) return false;
    const double alpha = value->get<double>();
    // Written as a negated range, so anything that does not compare as inside it is refused; 0 and
    // 1 themselves are allowed.
    if (!(alpha >= 0 && alpha <= 1)) return fields.Fail(AssetFields::Path(path, key), "must be from 0 to 1");
    return true;
}

// Acts once, at the clip's start, and leaves the animator to run on its own from there. The clip's
// end does not stop or reset the animation.
class AnimationClip : public ClipBehaviour {
public:
    explicit AnimationClip(const TimelineClip& clip)
        : state_(clip.fields.at("state").get<std::string>()),
          normalizedTime_(clip.fields.value("normalizedTime", 0.0f)) {}
    void OnClipStart(const ClipFrame& frame) override {
        if (auto* animator = Bound<Animator>(frame.binding)) animator->Play(state_, normalizedTime_);
    }

private:
    std::string state_;
    float normalizedTime_;
};

// Makes the object active for the length of the clip. Before the clip starts the object is left as
// it is, so one that should appear with the clip must begin inactive. If the director stops
// mid-clip, the object stays active, as OnClipEnd is not called.
class ActivationClip : public ClipBehaviour {
public:
    void OnClipStart(const ClipFrame& frame) override {
        if (auto* object = BoundObject(frame.binding)) object->SetActive(true);
    }
    void OnClipEnd(const ClipFrame& frame) override {
        if (auto* object = BoundObject(frame.binding)) object->SetActive(false);
    }
};

// Moves the object between two points in its parent's space. From (0, 0, 0) to (4, 0, 0) over 2
// seconds, a local time of 0.5 gives a progress of 0.25 and x = 1. Between clips the object stays
// where the last one left it.
class TransformClip : public ClipBehaviour {
public:
    explicit TransformClip(const TimelineClip& clip)
        : from_(Point(clip.fields.at("from"))), to_(Point(clip.fields.at("to"))) {}
    void ProcessFrame(const ClipFrame& frame) override { Move(frame, frame.Progress()); }
    // The ending frame gets no ProcessFrame, so without this the object would stay at the position
    // of the frame before.
    void OnClipEnd(const ClipFrame& frame) override { Move(frame, 1); }

private:
    void Move(const ClipFrame& frame, float t) const {
        if (auto* object = BoundObject(frame.binding))
            object->transform.SetLocalPosition(math::Lerp(from_, to_, t));
    }
    Vector3 from_, to_;
};

class AudioTrackClip : public ClipBehaviour {
public:
    explicit AudioTrackClip(const TimelineClip& clip)
        : clipName_(clip.fields.at("clip").get<std::string>()) {}
    void OnClipStart(const ClipFrame& frame) override {
        auto* source = Bound<AudioSource>(frame.binding);
        if (!source) return;
        // Looked up when the clip starts, not when the graph is built. The result replaces
        // whatever the source held, even when it is null; then nothing is played.
        source->clip = AudioClipLibrary::Shared().Get(clipName_);
        if (source->clip) source->Play();
    }
    void OnClipEnd(const ClipFrame& frame) override {
        // Stops the source even if the sound is longer than the timeline clip, so the authored
        // length cuts it off.
        if (auto* source = Bound<AudioSource>(frame.binding)) source->Stop();
    }

private:
    std::string clipName_;
};

class AlphaClip : public ClipBehaviour {
public:
    explicit AlphaClip(const TimelineClip& clip)
        : from_(clip.fields.at("from").get<float>()), to_(clip.fields.at("to").get<float>()) {}
    void ProcessFrame(const ClipFrame& frame) override { Fade(frame, frame.Progress()); }
    // Exactly the authored end value, whatever the frame steps were.
    void OnClipEnd(const ClipFrame& frame) override { Fade(frame, 1); }

private:
    void Fade(const ClipFrame& frame, float t) const {
        // Interpolating at 1 could be off by a rounding error, so the end value is used as it is.
        if (auto* widget = Bound<ui::Widget>(frame.binding))
            widget->SetAlpha(t >= 1 ? to_ : math::Lerp(from_, to_, t));
    }
    float from_, to_;
};

// Each entry gives the check first, then the clip factory, then null for the mixer. The fields a
// check demands must match those the clip's constructor reads with at(), which throws on a missing
// key.
std::map<std::string, TrackKind, std::less<>> StandardKinds() {
    std::map<std::string, TrackKind, std::less<>> kinds;
    kinds["animation"] = {
        [](const nlohmann::json& clip, AssetFields& fields, const std::string& path) {
            if (!fields.Text(clip, path, "state")) return false;
            // The start time within the state may be left out, and AnimationClip then takes 0; if
            // present it must be a number.
            return fields.Ok() && (!clip.contains("normalizedTime") ||
                                   fields.Optional(clip, path, "normalizedTime", Kind::Number));
        },
        [](const TimelineClip& clip) { return std::make_unique<AnimationClip>(clip); }, nullptr};
    kinds["activation"] = {[](const nlohmann::json&, AssetFields&, const std::string&) { return true; },
                           [](const TimelineClip&) { return std::make_unique<ActivationClip>(); }, nullptr};
    kinds["transform"] = {
        [](const nlohmann::json& clip, AssetFields& fields, const std::string& path) {
            return CheckPoint(clip, fields, path, "from") && CheckPoint(clip, fields, path, "to");
        },
        [](const TimelineClip& clip) { return std::make_unique<TransformClip>(clip); }, nullptr};
    kinds["audio"] = {[](const nlohmann::json& clip, AssetFields& fields, const std::string& path) {
                          return fields.Text(clip, path, "clip").has_value();
                      },
                      [](const TimelineClip& clip) { return std::make_unique<AudioTrackClip>(clip); },
                      nullptr};
    kinds["uiAlpha"] = {[](const nlohmann::json& clip, AssetFields& fields, const std::string& path) {
                            return CheckAlpha(clip, fields, path, "from") &&
                                   CheckAlpha(clip, fields, path, "to");
                        },
                        [](const TimelineClip& clip) { return std::make_unique<AlphaClip>(clip); }, nullptr};
    return kinds;
}

// Built on first use, so a kind can be registered during static initialization in another source
// file and still find the standard ones in place.
std::map<std::string, TrackKind, std::less<>>& Kinds() {
    static auto kinds = StandardKinds();
    return kinds;
}
}  // namespace

// A name already present is replaced, standard kinds included. Graphs already built keep the
// behaviours they have; the new functions apply from the next read or build.
void TrackKinds::Register(std::string name, TrackKind kind) {
    Kinds()[std::move(name)] = std::move(kind);
}

// The pointer goes to the map's own entry. Adding other kinds does not move it, but Remove of this
// name ends it, so look it up again rather than store it.
const TrackKind* TrackKinds::Find(std::string_view name) {
    const auto& kinds = Kinds();
    const auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

void TrackKinds::Remove(std::string_view name) {
    // Erasing goes through the iterator because the search accepts a string_view, while erasing by
    // key would need a std::string. An unknown name is ignored.
    if (const auto it = Kinds().find(name); it != Kinds().end()) Kinds().erase(it);
}

}  // namespace engine
