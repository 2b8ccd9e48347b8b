/*
 * Turns the authored JSON into Cutscene objects and hands them to the cutscene player. The index
 * is read first, then each file it names, and a file passes through one reader per section that
 * appends to the Cutscene being built. An AssetFields made for each file carries its fault state:
 * a reader that meets a fault gives false or null and its caller stops there, so a half-read
 * cutscene is not handed out. The finished set lives in a function static, and players share its
 * cutscenes by shared pointer.
 */
#include "tutorial/cutscenes/CutsceneAssets.h"

#include "core/util/EnumUtility.h"
#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "engine/Log.h"
#include "tutorial/cutscenes/CutsceneCharacterData.h"
#include "tutorial/cutscenes/CutsceneTracks.h"

namespace Kestrune {

namespace {
using engine::AssetFields;
using Kind = AssetFields::Kind;
using Json = nlohmann::json;

// Leaves out untouched when the key is absent, so a prop without these fields keeps position and
// rotation 0, and its scale of 0 leaves the template's own scale in place when the prop is built.
bool ReadPoint(const Json& object, AssetFields& fields, const std::string& path, const char* key,
               engine::Vector3& out) {
    if (!object.contains(key)) return true;
    const Json& v = object[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        return fields.Fail(AssetFields::Path(path, key), "must be three numbers");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

// Optional gives null for an absent list and also for one of the wrong kind, so Ok is asked first;
// only a real absence passes as an empty section. The readers of props and areas open with the
// same pair of checks.
bool ReadConversations(const Json& json, AssetFields& fields, std::vector<Dialogue::Conversation>& out) {
    const Json* convos = fields.Optional(json, "", "conversations", Kind::List);
    if (!fields.Ok()) return false;
    if (!convos) return true;
    for (std::size_t c = 0; c < convos->size(); ++c) {
        const std::string at = AssetFields::Path("conversations", c);
        const Json& item = (*convos)[c];
        if (!fields.Check(item, at, Kind::Object)) return false;
        Dialogue::Conversation convo;
        if (const Json* right = fields.Optional(item, at, "startOnRightSide", Kind::Boolean))
            convo.StartOnRightSide = right->get<bool>();
        // Require runs only if the optional flag before it was read without a fault, so a second
        // fault is not reported on top of the first.
        const Json* lines = fields.Ok() ? fields.Require(item, at, "lines", Kind::List) : nullptr;
        if (!lines) return false;
        for (std::size_t l = 0; l < lines->size(); ++l) {
            const std::string lineAt = AssetFields::Path(AssetFields::Path(at, "lines"), l);
            const Json& line = (*lines)[l];
            if (!fields.Check(line, lineAt, Kind::Object)) return false;
            // The range is only a coarse bound; the lookup below decides. Cast id 20 has a row but
            // no dialogueIdentity, so a line given to it fails, while id 1 passes.
            const auto id = fields.WholeNumber(line, lineAt, "character", 0, 1000);
            if (!id) return false;
            const CharacterInformation* row = CutsceneCharacterData::Find(static_cast<int>(*id));
            if (!row || !row->dialogueIdentity)
                return fields.Fail(AssetFields::Path(lineAt, "character"),
                                   "cast id " + std::to_string(*id) + " has no speaker");
            // Only the cast id and the wait are stored here. The player's FetchDialogue fills in
            // speaker and text key later, on its own copy of the conversations.
            Dialogue::DialogueLine read;
            read.Character = static_cast<int>(*id);
            if (const Json* wait = fields.Optional(line, lineAt, "autoSkipTime", Kind::Number))
                read.AutoSkipTime = wait->get<float>();
            if (!fields.Ok()) return false;
            convo.Lines.push_back(std::move(read));
        }
        out.push_back(std::move(convo));
    }
    return true;
}

bool ReadProps(const Json& json, AssetFields& fields, std::vector<ObjectToSpawn>& out) {
    const Json* props = fields.Optional(json, "", "objectsToSpawn", Kind::List);
    if (!fields.Ok()) return false;
    if (!props) return true;
    for (std::size_t i = 0; i < props->size(); ++i) {
        const std::string at = AssetFields::Path("objectsToSpawn", i);
        const Json& item = (*props)[i];
        if (!fields.Check(item, at, Kind::Object)) return false;
        ObjectToSpawn prop;
        const auto name = fields.Text(item, at, "objectTemplate");
        if (!name) return false;
        prop.objectTemplate = *name;
        if (!ReadPoint(item, fields, at, "spawnPos", prop.spawnPos) ||
            !ReadPoint(item, fields, at, "spawnRot", prop.spawnRot) ||
            !ReadPoint(item, fields, at, "spawnScale", prop.spawnScale))
            return false;
        out.push_back(std::move(prop));
    }
    return true;
}

bool ReadAreas(const Json& json, AssetFields& fields, std::vector<EnvironmentArea>& out) {
    const Json* areas = fields.Optional(json, "", "areasToUnlock", Kind::List);
    if (!fields.Ok()) return false;
    if (!areas) return true;
    for (std::size_t i = 0; i < areas->size(); ++i) {
        const std::string at = AssetFields::Path("areasToUnlock", i);
        if (!fields.Check((*areas)[i], at, Kind::Text)) return false;
        const std::string name = (*areas)[i].get<std::string>();
        bool found = false;
        // The text must equal an enumerator's name exactly, upper and lower case included. A name
        // that matches none fails the whole cutscene instead of being passed over.
        for (const auto& [area, areaName] : EnumEntries<EnvironmentArea>::entries)
            if (areaName == name) {
                out.push_back(area);
                found = true;
            }
        if (!found) return fields.Fail(at, "'" + name + "' is not an area");
    }
    return true;
}

// Faults are reported under the bare file name, whatever directory it was loaded from.
std::shared_ptr<const Cutscene> LoadCutsceneFile(const std::filesystem::path& file) {
    const std::string source = "cutscenes/" + file.filename().string();
    const auto json = engine::ReadJsonAsset(file, source, "the cutscene file is missing");
    if (!json) return nullptr;
    AssetFields fields(source);
    return CutsceneAssets::ReadCutscene(*json, fields);
}

// The position in the list is the slot number the player later indexes with, so each entry must
// add exactly one element to out. On a fault out may be partly filled; Load then drops the whole
// set.
bool ReadSlots(const Json& index, AssetFields& fields, const std::filesystem::path& directory,
               const char* key, CutsceneController::CutsceneSlots& out) {
    const Json* slots = fields.Require(index, "", key, Kind::List);
    if (!slots) return false;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const std::string at = AssetFields::Path(key, i);
        if (!fields.Check((*slots)[i], at, Kind::Text)) return false;
        const std::string name = (*slots)[i].get<std::string>();
        // An empty name still takes its place: with the entries "a", "" and "b", the last stays
        // slot 2 and slot 1 is null. Skipping the entry would shift later cutscenes to the wrong
        // level.
        if (name.empty()) {
            out.push_back(nullptr);
            continue;
        }
        auto cutscene = LoadCutsceneFile(directory / name);
        // The file reports its own fault through its own AssetFields; this adds which index entry
        // named it.
        if (!cutscene) return fields.Fail(at, "'" + name + "' could not be read");
        out.push_back(std::move(cutscene));
    }
    return true;
}
}  // namespace

// Reads the sections in a fixed order and gives null at the first fault. The Cutscene is mutable
// only here; callers receive it as const, since several players may share it.
std::shared_ptr<const Cutscene> CutsceneAssets::ReadCutscene(const Json& json, AssetFields& fields) {
    // The track kinds must be known before the timeline below is read. This runs for each
    // cutscene, so registering has to bear being repeated.
    RegisterCutsceneTrackKinds();
    if (!fields.Check(json, "", Kind::Object)) return nullptr;
    auto cutscene = std::make_shared<Cutscene>();
    const auto name = fields.Text(json, "", "cutsceneName");
    const auto term = name ? fields.Text(json, "", "dialogueTerm") : std::nullopt;
    if (!term) return nullptr;
    cutscene->cutsceneName = *name;
    cutscene->DialogueTerm = *term;
    if (const Json* cast = fields.Optional(json, "", "cutsceneCharacters", Kind::List)) {
        for (std::size_t i = 0; i < cast->size(); ++i) {
            const Json& id = (*cast)[i];
            const std::string at = AssetFields::Path("cutsceneCharacters", i);
            // The integer test comes first because get would turn a number such as 5.5 into 5 and
            // let it pass as a cast id. The same id may be listed twice; each entry stands for its
            // own actor.
            if (!id.is_number_integer() || !CutsceneCharacterData::Find(id.get<int>())) {
                fields.Fail(at, "not a cast id");
                return nullptr;
            }
            cutscene->cutsceneCharacters.push_back(id.get<int>());
        }
    }
    if (!fields.Ok() || !ReadConversations(json, fields, cutscene->CutsceneDialogue) ||
        !ReadProps(json, fields, cutscene->objectsToSpawn) ||
        !ReadAreas(json, fields, cutscene->areasToUnlock))
        return nullptr;
    const Json* timeline = fields.Require(json, "", "timeline", Kind::Object);
    if (!timeline) return nullptr;
    auto asset = engine::TimelineAsset::Read(*timeline, fields, "timeline");
    if (!asset) return nullptr;
    cutscene->cutsceneSequence = std::make_shared<const engine::TimelineAsset>(std::move(*asset));
    return cutscene;
}

// All or nothing: one unreadable file, in any slot, makes the whole set fail.
std::optional<CutsceneAssets> CutsceneAssets::Load(const std::filesystem::path& directory) {
    const std::string source = std::string("cutscenes/") + INDEX_FILE;
    const auto index = engine::ReadJsonAsset(directory / INDEX_FILE, source, "the cutscene index is missing");
    if (!index) return std::nullopt;
    AssetFields fields(source);
    if (!fields.Check(*index, "", Kind::Object)) return std::nullopt;
    CutsceneAssets assets;
    const auto intro = fields.Text(*index, "", "intro");
    if (!intro) return std::nullopt;
    assets.intro = LoadCutsceneFile(directory / *intro);
    if (!assets.intro) {
        fields.Fail("intro", "'" + *intro + "' could not be read");
        return std::nullopt;
    }
    if (!ReadSlots(*index, fields, directory, "preLevel", assets.preLevel) ||
        !ReadSlots(*index, fields, directory, "postLevel", assets.postLevel))
        return std::nullopt;
    return assets;
}

// The static is filled on the first call and keeps a failure as well, so a failed read is not
// tried again while the program runs. The pointer stays valid until the program's statics are
// destroyed.
const CutsceneAssets* CutsceneAssets::Main() {
    static const std::optional<CutsceneAssets> assets =
        Load(std::filesystem::path(KESTRUNE_ASSETS_DIR) / "cutscenes");
    return assets ? &*assets : nullptr;
}

// Copies the slot lists but shares the cutscenes in them. When the set could not be read, the
// controller's fields are left as they were.
void CutsceneAssets::InstallInto(CutsceneController& controller) {
    // The director looks the kinds up each time it builds a graph, not only when the assets are read.
    RegisterCutsceneTrackKinds();
    const CutsceneAssets* assets = Main();
    if (!assets) {
        engine::Log::Error(
            "CutsceneController: the cutscenes in assets/cutscenes could not be read; none plays");
        return;
    }
    controller.storyboardCutscene = assets->intro;
    controller.preLevelCutscenes = assets->preLevel;
    controller.postLevelCutscenes = assets->postLevel;
}

}  // namespace Kestrune
