/*
 * Reads the quick-time event assets from JSON folders into one store shared by the whole program,
 * and answers look-ups by name from it. LoadAll works through rings, effects, events, hunt lists
 * and ability lists in that order, because an event takes its effects, and a list its events, from
 * what is already stored. Each file gets a Reader that remembers only its first fault, and an
 * asset with a fault is not stored. Loading goes on after a fault, so one run covers the remaining
 * files too, and LoadAll returns false at the end.
 */
#include "qte/QTEAssetLibrary.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "qte/AbilityList.h"
#include "qte/BackFourthQTE.h"
#include "qte/DotQTE.h"
#include "qte/FillBarQTE.h"
#include "qte/QTEList.h"
#include "qte/QuickTimeEvent.h"
#include "qte/SlideBarQTE.h"

namespace Kestrune::QTE {

namespace {

using Json = nlohmann::json;

// Named assets are kept under their file name without the extension; std::less<> lets the maps be
// searched with a string_view without building a string. Effects are kept by value because events
// copy them, while rings, events and lists are shared and const. Ability lists stand in a vector,
// so more than one may serve the same ability.
struct Store {
    std::filesystem::path directory = std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "qte";
    std::map<std::string, std::shared_ptr<const QuickTimeEvent>, std::less<>> rings;
    std::map<std::string, QuickTimeEventEffects, std::less<>> effects;
    std::map<std::string, std::shared_ptr<const QuickTimeEventScriptiable>, std::less<>> events;
    std::map<std::string, std::shared_ptr<const QTEList>, std::less<>> lists;
    std::vector<std::shared_ptr<const AbilityList>> abilityLists;
    std::string firstFault;
};

Store& Shared() {
    static Store store;
    return store;
}

// Logs each fault it is given but keeps only the first for FirstFault, since later ones may just
// follow from it.
void LogFault(const std::string& text) {
    Store& store = Shared();
    if (store.firstFault.empty()) store.firstFault = text;
    engine::Log::Error(text);
}

// Reads the fields of one asset, logging the first fault with the file and the field.
class Reader {
public:
    using Kind = engine::AssetFields::Kind;

    // Holds the JSON by reference, so the reader must not outlive it.
    Reader(const Json& json, std::string source) : json_(json), source_(std::move(source)) {}

    bool Ok() const { return ok_; }
    // After the first fault the reader stays failed: later reads return at once and later faults
    // are dropped. That lets the callers read field after field and test Ok only at the end.
    void Fail(const std::string& field, const std::string& problem) {
        if (!ok_) return;
        ok_ = false;
        LogFault(engine::AssetFields::Line(source_, field, problem));
    }

    // An absent field leaves value as it was, which is how the defaults of the event classes come
    // through. Both bounds are allowed, and value changes only when the number has passed.
    void Number(const char* field, float& value, float min, float max) {
        if (!ok_ || !json_.contains(field)) return;
        const Json& v = json_[field];
        if (!engine::AssetFields::Is(v, Kind::Number))
            return Fail(field, engine::AssetFields::Not(Kind::Number));
        const float number = v.get<float>();
        if (number < min || number > max)
            return Fail(field, "must be from " + Text(min) + " to " + Text(max));
        value = number;
    }
    void Whole(const char* field, int& value, int min, int max) {
        if (!ok_ || !json_.contains(field)) return;
        const Json& v = json_[field];
        if (!engine::AssetFields::Is(v, Kind::WholeNumber))
            return Fail(field, engine::AssetFields::Not(Kind::WholeNumber));
        // Read in the wide type so that 3000000000 is refused by the range check and not cut to
        // fit an int first.
        const long long number = v.get<long long>();
        if (number < min || number > max)
            return Fail(field, "must be from " + std::to_string(min) + " to " + std::to_string(max));
        value = static_cast<int>(number);
    }
    void Flag(const char* field, bool& value) {
        if (!ok_ || !json_.contains(field)) return;
        if (!engine::AssetFields::Is(json_[field], Kind::Boolean))
            return Fail(field, engine::AssetFields::Not(Kind::Boolean));
        value = json_[field].get<bool>();
    }
    // Gives an empty string for an absent field as well as for a fault; the two differ only in Ok.
    // With required set, absence is a fault too.
    std::string Name(const char* field, bool required) {
        if (!ok_) return {};
        if (!json_.contains(field)) {
            if (required) Fail(field, "missing");
            return {};
        }
        if (!json_[field].is_string() || !engine::IsPlainAssetName(json_[field].get<std::string>())) {
            Fail(field, "not a plain name");
            return {};
        }
        return json_[field].get<std::string>();
    }

private:
    // Cuts the trailing zeros of to_string: 0.010000 becomes 0.01. For 3600.000000 the cut stops
    // at the point, which protects the zeros of 3600, and then the point goes too.
    static std::string Text(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
    const Json& json_;
    std::string source_;
    bool ok_ = true;
};

constexpr float LONG_TIME = 3600;

// A missing folder is a fault, while a folder without .json files just gives an empty list.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder, const std::string& label,
                                             bool& ok) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        LogFault("qte/" + label + ": the folder is missing");
        ok = false;
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is not specified; sorting keeps the first fault and the order of the ability
    // lists the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// Reads each file of a folder as an object and hands it to `read`.
template <class Read>
bool ForEachAsset(const std::filesystem::path& root, const std::string& folder, Read read) {
    bool ok = true;
    for (const auto& path : JsonFiles(root / folder, folder, ok)) {
        const std::string source = "qte/" + folder + "/" + path.filename().string();
        const auto json = engine::ReadJsonAsset(path, source, "cannot be read");
        if (!json) {
            if (Shared().firstFault.empty()) Shared().firstFault = source + ": not valid JSON";
            ok = false;
            continue;
        }
        if (!json->is_object()) {
            LogFault(source + ": (file): not an object");
            ok = false;
            continue;
        }
        Reader reader(*json, source);
        // The file name gives the asset its name: chase.json is read as chase.
        read(path.stem().string(), *json, reader);
        ok = reader.Ok() && ok;
    }
    return ok;
}

// No name is fine and means no clip; a name has to be in the clip library when the asset is read.
engine::AudioClipPtr ReadClip(Reader& reader, const char* field) {
    const std::string name = reader.Name(field, false);
    if (name.empty()) return nullptr;
    if (!engine::AudioClipLibrary::Shared().Has(name)) {
        reader.Fail(field, "no clip '" + name + "' in the clip list");
        return nullptr;
    }
    return engine::AudioClipLibrary::Shared().Get(name);
}

// A name that is not found is still returned; the fault keeps the asset out of the store, so it
// goes no further.
std::string ReadEffectName(Reader& reader, const char* field) {
    const std::string name = reader.Name(field, false);
    if (!name.empty() && !engine::ParticleEffectLibrary::Find(name))
        reader.Fail(field, "no particle effect '" + name + "'");
    return name;
}

void ReadEffects(const std::string& name, Reader& reader, Store& store) {
    QuickTimeEventEffects effects;
    effects.successParticleTemplate = ReadEffectName(reader, "successParticleTemplate");
    effects.successAudioClip = ReadClip(reader, "successAudioClip");
    reader.Number("pitchIncrement", effects.pitchIncrement, 0, 10);
    reader.Number("pitchMax", effects.pitchMax, 0, 10);
    reader.Number("successVolume", effects.successVolume, 0, 1);
    effects.failureParticleTemplate = ReadEffectName(reader, "failureParticleTemplate");
    effects.failureAudioClip = ReadClip(reader, "failureAudioClip");
    reader.Number("failureVolume", effects.failureVolume, 0, 1);
    effects.successIncrementalParticleTemplate = ReadEffectName(reader, "successIncrementalParticleTemplate");
    reader.Number("successIncrementalRate", effects.successIncrementalRate, 0, 100);
    if (reader.Ok()) store.effects.emplace(name, effects);
}

void ReadRing(const std::string& name, const Json&, Reader& reader, Store& store) {
    auto ring = std::make_shared<QuickTimeEvent>();
    reader.Number("despawnTime", ring->despawnTime, 0, LONG_TIME);
    reader.Number("timeToPerfect", ring->timeToPerfect, 0, LONG_TIME);
    reader.Number("successDeltaInSeconds", ring->successDeltaInSeconds, 0, LONG_TIME);
    // Keeps DotHandler::PerfectMoment from going below zero: 2 - 0.5 gives 1.5, but 2 - 3 would
    // give -1, before the dot starts.
    if (reader.Ok() && ring->timeToPerfect > ring->despawnTime)
        reader.Fail("timeToPerfect", "longer than despawnTime");
    if (reader.Ok()) store.rings.emplace(name, std::move(ring));
}

void ReadCommon(Reader& reader, QuickTimeEventScriptiable& event, const Store& store) {
    reader.Number("fadeDelay", event.fadeDelay, 0, 60);
    reader.Number("eventFadeInTime", event.eventFadeInTime, 0, 60);
    reader.Number("eventFadeOutTime", event.eventFadeOutTime, 0, 60);
    reader.Whole("successfulTapsRequired", event.successfulTapsRequired, 1, 1000);
    const std::string effects = reader.Name("effects", false);
    if (effects.empty()) return;
    const auto found = store.effects.find(effects);
    // An effects asset that had a fault of its own is not in the store, so an event naming it ends
    // up here as well.
    if (found == store.effects.end()) return reader.Fail("effects", "no effects asset '" + effects + "'");
    event.eventEffects = found->second;
}

void ReadSlide(Reader& reader, SlideBarQTE& slide) {
    reader.Number("barPosition", slide.barPosition, 0, 1);
    reader.Number("percentToSucceed", slide.percentToSucceed, 0, 1);
    reader.Number("speedMin", slide.speedMin, 0.01f, 100);
    reader.Number("speedMax", slide.speedMax, 0.01f, 100);
    reader.Number("difficultyMultiplier", slide.difficultyMultiplier, 0, 1);
    // Equal speeds pass. A file that gives only one of the two is compared with the default of the
    // other.
    if (reader.Ok() && slide.speedMax < slide.speedMin) reader.Fail("speedMax", "below speedMin");
}

// Makes the event for a kind and reads the fields of that kind; the shared fields are left to
// ReadCommon. An unknown kind gives null with the fault logged, and a new kind needs its branch
// here and its name in the message at the end.
std::shared_ptr<QuickTimeEventScriptiable> ReadKind(const std::string& kind, Reader& reader,
                                                    const QTEAssetRequirements& requirements) {
    if (kind == "SlideBar" || kind == "BackAndForth") {
        std::shared_ptr<SlideBarQTE> slide;
        if (kind == "SlideBar") {
            slide = std::make_shared<SlideBarQTE>();
        } else {
            auto sweep = std::make_shared<BackFourthQTE>();
            // May start past the first sweep: 1.25 puts the needle at 0.75 on its way left.
            reader.Number("progressOfSlider", sweep->progressOfSlider, 0, 1000);
            slide = sweep;
        }
        ReadSlide(reader, *slide);
        return slide;
    }
    if (kind == "FillBar") {
        auto fill = std::make_shared<FillBarQTE>();
        reader.Number("decay", fill->decay, 0, 100);
        reader.Number("forcePerClick", fill->forcePerClick, 0.01f, 100);
        reader.Number("duration", fill->duration, 0.1f, LONG_TIME);
        return fill;
    }
    if (kind == "Dots") {
        auto dots = std::make_shared<DotQTE>();
        reader.Whole("amountToSpawn", dots->amountToSpawn, 1, 100);
        reader.Number("delayBetweenDots", dots->delayBetweenDots, 0, 60);
        reader.Number("despawnTime", dots->despawnTime, 0.1f, LONG_TIME);
        reader.Flag("winImmediately", dots->winImmediately);
        reader.Number("timeToAppear", dots->timeToAppear, 0, 60);
        reader.Whole("goal", dots->goal, 0, 100);
        reader.Number("baseAdditionalTime", dots->baseAdditionalTime, 0, LONG_TIME);
        dots->DotTemplate = reader.Name("dotTemplate", true);
        // The defaults take part: amountToSpawn 2 with no goal in the file fails, as the default
        // goal is 3. A goal of 0 passes, and such an event succeeds even with no press.
        if (reader.Ok() && dots->goal > dots->amountToSpawn) reader.Fail("goal", "more than amountToSpawn");
        if (reader.Ok() && requirements.templateExists && !requirements.templateExists(dots->DotTemplate))
            reader.Fail("dotTemplate", "no template '" + dots->DotTemplate + "'");
        return dots;
    }
    reader.Fail("kind", "not Dots, SlideBar, BackAndForth or FillBar");
    return nullptr;
}

void ReadEvent(const std::string& name, const Json& json, Reader& reader, Store& store,
               const QTEAssetRequirements& requirements) {
    if (!json.contains("kind") || !json["kind"].is_string())
        return reader.Fail("kind", "missing or not a text");
    auto event = ReadKind(json["kind"].get<std::string>(), reader, requirements);
    if (!event) return;
    ReadCommon(reader, *event, store);
    event->name = name;
    // Stored as const, so a run needs its own copy from Clone.
    if (reader.Ok()) store.events.emplace(name, std::move(event));
}

// The entries of a list; false (logged) on a fault.
bool ReadEntries(const Json& json, Reader& reader, const Store& store, QTEList& list) {
    if (!json.contains("listInOrder") || !json["listInOrder"].is_array()) {
        reader.Fail("listInOrder", "missing or not a list");
        return false;
    }
    const Json& entries = json["listInOrder"];
    if (entries.empty()) {
        reader.Fail("listInOrder", "empty");
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "listInOrder[" + std::to_string(i) + "]";
        const Json& entry = entries[i];
        if (!entry.is_object()) {
            reader.Fail(field, "not an object");
            return false;
        }
        QuickTimeWithWait wait;
        const std::string event =
            entry.contains("QTE") && entry["QTE"].is_string() ? entry["QTE"].get<std::string>() : "";
        // Only events stored earlier are found, so an event with a fault also fails the lists that
        // name it.
        const auto found = store.events.find(event);
        if (found == store.events.end()) {
            reader.Fail(field + ".QTE", event.empty() ? "missing or not a text" : "no event '" + event + "'");
            return false;
        }
        wait.QTE = found->second;
        // Tested before value() is called, since that throws when the field is there with another
        // type.
        if (entry.contains("delay") && !entry["delay"].is_number()) {
            reader.Fail(field + ".delay", "not a number");
            return false;
        }
        if (entry.contains("loop") && !entry["loop"].is_boolean()) {
            reader.Fail(field + ".loop", "not true or false");
            return false;
        }
        wait.delay = entry.value("delay", 0.2f);
        wait.loop = entry.value("loop", false);
        list.listInOrder.push_back(std::move(wait));
    }
    return true;
}

void ReadHuntList(const std::string& name, const Json& json, Reader& reader, Store& store) {
    auto list = std::make_shared<QTEList>();
    list->name = name;
    if (!ReadEntries(json, reader, store, *list)) return;
    // This shape is asked of hunt lists only; ability lists go in without it.
    const std::string problem = QTEAssetLibrary::HuntListProblem(*list);
    if (!problem.empty()) return reader.Fail("listInOrder", problem);
    store.lists.emplace(name, std::move(list));
}

void ReadAbilityList(const std::string& name, const Json& json, Reader& reader, Store& store,
                     const QTEAssetRequirements& requirements) {
    auto list = std::make_shared<AbilityList>();
    list->name = name;
    list->abilityToUseOn = reader.Name("abilityToUseOn", true);
    const auto& known = requirements.abilityNames;
    // An empty abilityNames switches the check off.
    if (reader.Ok() && !known.empty() &&
        std::find(known.begin(), known.end(), list->abilityToUseOn) == known.end())
        reader.Fail("abilityToUseOn", "no ability '" + list->abilityToUseOn + "'");
    if (!reader.Ok() || !ReadEntries(json, reader, store, *list)) return;
    store.abilityLists.push_back(std::move(list));
}

}  // namespace

// A chase that loops followed by a final event passes, and so does a plain entry before that pair;
// two loops, or a loop at the end, fail. The size is tested first because the later tests read the
// last two entries.
std::string QTEAssetLibrary::HuntListProblem(const QTEList& list) {
    const auto& entries = list.listInOrder;
    const auto loops = std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.loop; });
    // The hunt stops the chase loop once and then waits for the one entry after it.
    if (entries.size() < 2 || entries.back().loop || !entries[entries.size() - 2].loop || loops != 1)
        return "a hunt list needs one looping chase entry followed by its final event, which ends the list";
    return {};
}

bool QTEAssetLibrary::LoadAll(const QTEAssetRequirements& requirements) {
    Store& store = Shared();
    const std::filesystem::path root = store.directory;
    // Clears before loading, so nothing from an earlier load, its first fault included, is mixed
    // in.
    Clear();
    bool ok = true;
    // The call stands left of && so that the folder is read even when an earlier one had a fault;
    // the other way round it would be skipped.
    ok = ForEachAsset(root, "rings",
                      [&](const std::string& n, const Json& j, Reader& r) { ReadRing(n, j, r, store); }) &&
         ok;
    ok = ForEachAsset(root, "effects",
                      [&](const std::string& n, const Json&, Reader& r) { ReadEffects(n, r, store); }) &&
         ok;
    ok = ForEachAsset(root, "events",
                      [&](const std::string& n, const Json& j, Reader& r) {
                          ReadEvent(n, j, r, store, requirements);
                      }) &&
         ok;
    ok =
        ForEachAsset(root, "lists",
                     [&](const std::string& n, const Json& j, Reader& r) { ReadHuntList(n, j, r, store); }) &&
        ok;
    ok = ForEachAsset(root, "AbilityQTELists",
                      [&](const std::string& n, const Json& j, Reader& r) {
                          ReadAbilityList(n, j, r, store, requirements);
                      }) &&
         ok;
    // The two checks from here on look at what was stored, so a list file with a fault counts as
    // missing.
    for (const std::string& prey : requirements.huntLists) {
        if (store.lists.contains(prey)) continue;
        LogFault("qte/lists: " + prey + ": has no hunt list");
        ok = false;
    }
    for (const std::string& ability : requirements.abilitiesNeedingLists) {
        const bool found = std::any_of(store.abilityLists.begin(), store.abilityLists.end(),
                                       [&](const auto& list) { return list->abilityToUseOn == ability; });
        if (found) continue;
        LogFault("qte/AbilityQTELists: " + ability + ": has no ability list");
        ok = false;
    }
    return ok;
}

// Loads nothing itself: the store stays empty until the next LoadAll.
void QTEAssetLibrary::SetDirectory(std::filesystem::path directory) {
    Shared().directory = std::move(directory);
    Clear();
}

// Keeps the directory. Assets that callers still hold live on through their shared pointers, but
// the store no longer finds them.
void QTEAssetLibrary::Clear() {
    Store& store = Shared();
    store.rings.clear();
    store.effects.clear();
    store.events.clear();
    store.lists.clear();
    store.abilityLists.clear();
    store.firstFault.clear();
}

// Empty while no fault has come up since the last Clear. The reference follows the store, so a
// caller that wants the text beyond a reload has to copy it.
const std::string& QTEAssetLibrary::FirstFault() {
    return Shared().firstFault;
}

// Null when no such event was stored, which includes one whose file had a fault.
std::shared_ptr<const QuickTimeEventScriptiable> QTEAssetLibrary::FindEvent(std::string_view name) {
    const auto& events = Shared().events;
    const auto found = events.find(name);
    return found == events.end() ? nullptr : found->second;
}

std::shared_ptr<const QuickTimeEvent> QTEAssetLibrary::FindRing(std::string_view name) {
    const auto& rings = Shared().rings;
    const auto found = rings.find(name);
    return found == rings.end() ? nullptr : found->second;
}

std::shared_ptr<const QTEList> QTEAssetLibrary::FindList(std::string_view name) {
    const auto& lists = Shared().lists;
    const auto found = lists.find(name);
    return found == lists.end() ? nullptr : found->second;
}

// In file name order. The reference is to the store's own vector, so Clear or LoadAll changes what
// the caller sees.
const std::vector<std::shared_ptr<const AbilityList>>& QTEAssetLibrary::AbilityLists() {
    return Shared().abilityLists;
}

std::vector<std::string> QTEAssetLibrary::ListNames() {
    std::vector<std::string> names;
    for (const auto& [name, list] : Shared().lists) names.push_back(name);
    return names;
}

}  // namespace Kestrune::QTE
