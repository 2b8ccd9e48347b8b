/*
 * Loads particle effect templates from JSON, keeps them by name and builds them as trees of game
 * objects. Find answers from the shared map, or reads the file through ReadFile and EffectParser
 * and remembers the result, even a failure. Spawn and SpawnUnder look a name up, and Build turns
 * the template and its children into objects inside an engine batch. The map owns the templates,
 * so Clear, SetDirectory or a Register under the same name ends the life of a pointer that Find
 * handed out.
 */
#include "engine/particles/ParticleEffectLibrary.h"

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {
struct Library {
    std::filesystem::path directory = std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "particles";
    // The transparent std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, std::unique_ptr<ParticleEffectTemplate>, std::less<>> loaded;  // null: failed
};
Library& Shared() {
    static Library library;
    return library;
}

// Reads one effect; the first fault is logged as "<source>: <field>: <problem>".
class EffectParser {
public:
    using Kind = AssetFields::Kind;

    // Keeps a reference, not a copy, so the source text must outlive the parser; in ReadFile it is
    // a local that does.
    explicit EffectParser(const std::string& source) : source_(source) {}

    // Fills `out` field by field and calls itself for children. On false `out` may be half filled
    // and must be dropped. Absent optional fields leave the template's defaults in place.
    bool Read(const nlohmann::json& j, const std::string& field, ParticleEffectTemplate& out) {
        // The prefix grows with the depth: for field "children[0]" it is "children[0].", so a
        // nested fault reads "children[0].duration". At the root it is empty.
        const std::string at = field.empty() ? "" : field + ".";
        if (!j.is_object()) return Fail(field, AssetFields::Not(Kind::Object));
        const auto name = j.find("name");
        if (name == j.end() || !name->is_string())
            return Fail(at + "name", AssetFields::MissingOrNot(Kind::Text));
        if (name->get_ref<const std::string&>().empty()) return Fail(at + "name", "must be a non-empty text");
        out.name = name->get<std::string>();
        // The two flags are `required` and `zeroAllowed`: duration must be given and be above 0,
        // while the four numbers after it may be left out or be 0.
        if (!Number(j, "duration", at, out.duration, true, false)) return false;
        if (!Number(j, "simulationSpeed", at, out.simulationSpeed, false, true)) return false;
        if (!Number(j, "startDelay", at, out.startDelay, false, true)) return false;
        if (!Number(j, "startLifetime", at, out.startLifetime, false, true)) return false;
        if (!Number(j, "emissionRate", at, out.emissionRate, false, true)) return false;
        if (!Flag(j, "looping", at, out.looping) || !Flag(j, "playOnAwake", at, out.playOnAwake))
            return false;
        if (const auto sound = j.find("sound"); sound != j.end()) {
            if (!sound->is_string()) return Fail(at + "sound", AssetFields::Not(Kind::Text));
            if (sound->get_ref<const std::string&>().empty())
                return Fail(at + "sound", "must be a non-empty text");
            out.sound = sound->get<std::string>();
        }
        if (const auto children = j.find("children"); children != j.end()) {
            if (!children->is_array()) return Fail(at + "children", AssetFields::Not(Kind::List));
            for (std::size_t i = 0; i < children->size(); ++i) {
                ParticleEffectTemplate child;
                if (!Read((*children)[i], at + "children[" + std::to_string(i) + "]", child)) return false;
                out.children.push_back(std::move(child));
            }
        }
        return true;
    }

private:
    // Returns false in each case, so a caller can log and give up in one statement.
    bool Fail(const std::string& field, const std::string& problem) {
        Log::Error(field.empty() ? source_ + ": " + problem : AssetFields::Line(source_, field, problem));
        return false;
    }
    // Durations must be above 0; the other values may be 0.
    bool Number(const nlohmann::json& j, const char* key, const std::string& at, float& out, bool required,
                bool zeroAllowed) {
        const auto it = j.find(key);
        if (it == j.end()) return required ? Fail(at + key, AssetFields::MissingOrNot(Kind::Number)) : true;
        if (!it->is_number())
            return Fail(at + key,
                        required ? AssetFields::MissingOrNot(Kind::Number) : AssetFields::Not(Kind::Number));
        const float value = it->get<float>();
        // Written as negated comparisons so that NaN, which compares false with everything, is
        // refused as well. A value of 0 passes for startDelay but not for duration.
        if (zeroAllowed ? !(value >= 0) : !(value > 0))
            return Fail(at + key, zeroAllowed ? "must be 0 or more" : "must be above 0");
        out = value;
        return true;
    }
    bool Flag(const nlohmann::json& j, const char* key, const std::string& at, bool& out) {
        const auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_boolean()) return Fail(at + key, AssetFields::Not(Kind::Boolean));
        out = it->get<bool>();
        return true;
    }

    const std::string& source_;
};

std::unique_ptr<ParticleEffectTemplate> ReadFile(const std::string& name) {
    const std::string source = "particles/" + name + ".json";
    const auto json = ReadJsonAsset(Shared().directory / (name + ".json"), source,
                                    "particle effect template '" + name + "' not found");
    if (!json) return nullptr;
    auto effect = std::make_unique<ParticleEffectTemplate>();
    if (!EffectParser(source).Read(*json, "", *effect)) return nullptr;
    // The map is keyed by the requested name, while Register goes by the name inside the template;
    // insisting that they match keeps one name per effect.
    if (effect->name != name) {
        Log::Error(source + ": name: '" + effect->name + "' does not match the file name");
        return nullptr;
    }
    return effect;
}

// Creates the parent object before its children, because each child needs it as its parent.
// Returns the object made for `effect` itself, so the outermost call gives the root.
GameObject* Build(Engine& engine, const ParticleEffectTemplate& effect, GameObject* parent) {
    GameObject* object = engine.CreateObject(effect.name, parent);
    auto* system = object->AddComponent<ParticleSystem>();
    system->effectName = effect.name;
    system->main.duration = effect.duration;
    system->main.loop = effect.looping;
    system->main.simulationSpeed = effect.simulationSpeed;
    system->main.startDelay = effect.startDelay;
    system->main.startLifetime = effect.startLifetime;
    system->main.playOnAwake = effect.playOnAwake;
    system->emission.rateOverTime = effect.emissionRate;
    if (!effect.sound.empty()) {
        // Resolved when built, so the clip list may be loaded after the template.
        object->AddComponent<AudioSource>()->clip = AudioClipLibrary::Shared().Get(effect.sound);
    }
    for (const auto& child : effect.children) Build(engine, child, object);
    return object;
}
}  // namespace

const ParticleEffectTemplate* ParticleEffectLibrary::Find(std::string_view name) {
    auto& library = Shared();
    // Looked up before the name is checked, so a template registered under a name that is not a
    // plain asset name can still be found. A null entry marks an earlier failed read: it is logged
    // again, but the file is not read again.
    if (const auto it = library.loaded.find(name); it != library.loaded.end()) {
        if (!it->second) Log::Error("Particle effect template '" + std::string(name) + "' is not available");
        return it->second.get();
    }
    // Must precede ReadFile, which makes the name part of a path. A refused name is not stored.
    if (!IsPlainAssetName(name)) {
        Log::Error("Particle effect name '" + std::string(name) + "' is not a plain asset name");
        return nullptr;
    }
    auto effect = ReadFile(std::string(name));
    // Taken before the move below empties `effect`; the template itself stays at the same address.
    const ParticleEffectTemplate* found = effect.get();
    library.loaded.emplace(std::string(name), std::move(effect));
    return found;
}

// Replaces an entry of the same name, including a remembered failure. The name is copied out first
// because the effect is moved away.
void ParticleEffectLibrary::Register(ParticleEffectTemplate effect) {
    std::string name = effect.name;
    Shared().loaded[std::move(name)] = std::make_unique<ParticleEffectTemplate>(std::move(effect));
}

void ParticleEffectLibrary::SetDirectory(std::filesystem::path directory) {
    Shared().directory = std::move(directory);
    // Entries from the old directory would otherwise still be served. Templates added through
    // Register are dropped too and have to be registered again.
    Shared().loaded.clear();
}

const std::filesystem::path& ParticleEffectLibrary::Directory() {
    return Shared().directory;
}

// Also forgets failed reads, so the next Find tries the file again.
void ParticleEffectLibrary::Clear() {
    Shared().loaded.clear();
}

GameObject* ParticleEffectLibrary::Instantiate(const ParticleEffectTemplate& effect, GameObject* parent) {
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    GameObject* root = Build(engine, effect, parent);
    engine.EndBatch();
    return root;
}

// Calls Build itself instead of Instantiate so that the position is set before the batch ends. An
// unknown name gives null, with the reason logged by Find.
GameObject* ParticleEffectLibrary::Spawn(std::string_view name, const Vector3& worldPosition,
                                         GameObject* parent) {
    const ParticleEffectTemplate* effect = Find(name);
    if (!effect) return nullptr;
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    GameObject* root = Build(engine, *effect, parent);
    root->transform.SetPosition(worldPosition);
    engine.EndBatch();
    return root;
}

// Sets no position, unlike Spawn; the effect is simply created as a child of `parent`.
GameObject* ParticleEffectLibrary::SpawnUnder(std::string_view name, GameObject& parent) {
    const ParticleEffectTemplate* effect = Find(name);
    return effect ? Instantiate(*effect, &parent) : nullptr;
}

}  // namespace engine
