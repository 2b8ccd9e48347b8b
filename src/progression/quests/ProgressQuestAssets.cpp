/*
 * Reads the progress quests and the level chest table from JSON into one shared store and hands
 * out references to them. Load builds both parts in local variables, checks the entries as it
 * reads them and the table against the lists at the end, and only then moves them into the store.
 * The first problem ends the load. The getters load the file on first use; Set fills the store
 * without a file, and Reset empties it so that the next getter loads again.
 */
#include "progression/quests/ProgressQuestAssets.h"

#include <optional>
#include <string>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "progression/quests/QuestModel.h"

namespace Kestrune {

namespace {

// The flag means that a load was tried or data was set, not that the data is good.
struct Store {
    bool loaded = false;
    ProgressQuestsList lists;
    ProgressChestCurve curve;
};

// The store is made on the first call and keeps its address, so references from the getters
// outlive a later Load, Set or Reset but then show the new contents. Pointers to single quests
// inside it do not survive that.
Store& Data() {
    static Store store;
    return store;
}

// A failed first load has already set the flag, so later getters return the empty store without
// trying again.
void EnsureLoaded() {
    if (!Data().loaded) ProgressQuestAssets::Load(KESTRUNE_ASSETS_DIR);
}

class Reader {
public:
    engine::AssetFields fields{std::string(ProgressQuestAssets::FILE_NAME)};

    bool Fail(const std::string& field, const std::string& problem) { return fields.Fail(field, problem); }

    // Reads the name and type, then just the fields that the type needs. On failure def may be
    // half filled, so the caller must drop it.
    bool ReadDef(const nlohmann::json& entry, const std::string& field, QuestDef& def) {
        if (!fields.Check(entry, field, engine::AssetFields::Kind::Object)) return false;
        const std::optional<std::string> name = fields.Text(entry, field, "name");
        if (!name) return false;
        def.name = *name;
        // The text test comes first because get would throw on a value of another type; a missing
        // key and a wrong type end in the same message.
        const auto type = entry.contains("type") && entry["type"].is_string()
                              ? QuestTypeFromName(entry["type"].get<std::string>())
                              : std::nullopt;
        if (!type) return Fail(field + ".type", "not BATTLE, BREED, HUNT or WOLF_LEVEL");
        def.questType = *type;
        switch (*type) {
            case QuestType::HUNT: {
                const std::string prey = entry.value("prey", "");
                const std::optional<PreyType> found = PreyFromName(prey);
                if (!found) return Fail(field + ".prey", "not a prey kind: \"" + prey + "\"");
                def.animalToHunt = *found;
                break;
            }
            case QuestType::BREED: {
                const auto evolution = entry.find("evolution");
                // The whole-number test stands before the range tests, so 2.0 is turned down as
                // well as 4.
                if (evolution == entry.end() || !evolution->is_number_integer() || *evolution < 0 ||
                    *evolution > 3)
                    return Fail(field + ".evolution", "not an evolution 0 to 3");
                def.evolutionLevel = evolution->get<int>();
                break;
            }
            case QuestType::BATTLE: {
                const std::string area = entry.value("location", "");
                const std::optional<EnvironmentArea> location = EnvironmentAreaFromName(area);
                if (!location) return Fail(field + ".location", "not an area: \"" + area + "\"");
                def.battleLocation = *location;
                const auto wolves = entry.find("wolves");
                if (wolves == entry.end() || !wolves->is_number_integer() || *wolves < 1 || *wolves > 3)
                    return Fail(field + ".wolves", "not a team size 1 to 3");
                def.numOfWolvesToFightWith = wolves->get<int>();
                const auto enemies = entry.find("enemies");
                // An empty list is refused, so a battle quest read here has one to three
                // opponents.
                if (enemies == entry.end() || !enemies->is_array() || enemies->empty() || enemies->size() > 3)
                    return Fail(field + ".enemies", "not a list of 1 to 3 animals");
                def.enemies.clear();
                for (const auto& enemy : *enemies) {
                    const std::optional<AnimalType> animal =
                        enemy.is_string() ? AnimalFromName(enemy.get<std::string>()) : std::nullopt;
                    // dump prints the value as JSON, so an entry that is not text can still be
                    // shown in the message.
                    if (!animal) return Fail(field + ".enemies", "not a fighting animal: " + enemy.dump());
                    def.enemies.push_back(*animal);
                }
                break;
            }
            // A level quest has no fields to read beyond name and type.
            case QuestType::WOLF_LEVEL:
                break;
        }
        return true;
    }

    // Names must match exactly, letter case included: "rabbit" finds nothing.
    static std::optional<PreyType> PreyFromName(std::string_view name) {
        constexpr std::pair<std::string_view, PreyType> names[] = {{"Rabbit", PreyType::Rabbit},
                                                                   {"Sheep", PreyType::Sheep},
                                                                   {"Gazelle", PreyType::Gazelle},
                                                                   {"Giraffe", PreyType::Giraffe}};
        for (const auto& [text, prey] : names)
            if (text == name) return prey;
        return std::nullopt;
    }
    static std::optional<AnimalType> AnimalFromName(std::string_view name) {
        constexpr std::pair<std::string_view, AnimalType> names[] = {
            {"Bull", AnimalType::Bull},
            {"GrisslyBear", AnimalType::GrisslyBear},
            {"Rhino", AnimalType::Rhino},
            {"Jaguar", AnimalType::Jaguar},
            {"PolarBear", AnimalType::PolarBear},
            {"Crocodile", AnimalType::Crocodile},
            {"Elephant", AnimalType::Elephant},
            {"Tiger", AnimalType::Tiger},
            {"DoomshroudWolf", AnimalType::DoomshroudWolf},
            {"ArcticWolf", AnimalType::ArcticWolf}};
        for (const auto& [text, animal] : names)
            if (text == name) return animal;
        return std::nullopt;
    }
};

}  // namespace

bool ProgressQuestAssets::Load(const std::filesystem::path& assetsDirectory) {
    Data().loaded = true;  // one attempt per start; a failure keeps the last good data
    const std::optional<nlohmann::json> root =
        engine::ReadJsonAsset(assetsDirectory / FILE_NAME, FILE_NAME, "cannot be read");
    if (!root) return false;
    Reader reader;
    if (!root->is_object()) return reader.Fail("(file)", "not an object");
    const nlohmann::json* levels =
        reader.fields.Require(*root, "", "levelQuests", engine::AssetFields::Kind::List);
    if (!levels) return false;
    ProgressQuestsList lists;
    // The position stands for the player level, counted from 0: the third quest of level 2 is
    // reported as levelQuests[1][2]. One bad quest refuses the whole file, since leaving out a
    // level would shift the later ones.
    for (std::size_t level = 0; level < levels->size(); ++level) {
        const std::string field = "levelQuests[" + std::to_string(level) + "]";
        const auto& quests = (*levels)[level];
        if (!reader.fields.Check(quests, field, engine::AssetFields::Kind::List)) return false;
        if (quests.size() > static_cast<std::size_t>(QuestModel::MAX_QUESTS_PER_LEVEL))
            return reader.Fail(field,
                               "more than " + std::to_string(QuestModel::MAX_QUESTS_PER_LEVEL) + " quests");
        QuestDefList list;
        for (std::size_t i = 0; i < quests.size(); ++i) {
            QuestDef def;
            if (!reader.ReadDef(quests[i], field + "[" + std::to_string(i) + "]", def)) return false;
            list.quests.push_back(std::move(def));
        }
        lists.levelQuests.push_back(std::move(list));
    }
    const nlohmann::json* chests =
        reader.fields.Require(*root, "", "chestRewardsForLevels", engine::AssetFields::Kind::List);
    if (!chests) return false;
    ProgressChestCurve curve;
    for (std::size_t i = 0; i < chests->size(); ++i) {
        const std::string field = "chestRewardsForLevels[" + std::to_string(i) + "]";
        const auto& entry = (*chests)[i];
        if (!reader.fields.Require(entry, field, "level", engine::AssetFields::Kind::WholeNumber))
            return false;
        const std::optional<ChestType> kind = entry.contains("chest") && entry["chest"].is_string()
                                                  ? ChestTypeFromName(entry["chest"].get<std::string>())
                                                  : std::nullopt;
        if (!kind) return reader.Fail(field + ".chest", "not a chest kind");
        // emplace does not overwrite, so a second entry for a level is caught here instead of
        // silently losing to the first.
        if (!curve.chestRewardsForLevels.emplace(entry["level"].get<int>(), *kind).second)
            return reader.Fail(field + ".level", "given twice");
    }
    // Runs last, as it needs both the full table and the number of levels with lists.
    if (const std::string problem = curve.Check(lists); !problem.empty())
        return reader.Fail("chestRewardsForLevels", problem);
    // Both moves come after the last check, so a refused file leaves neither part changed.
    Data().lists = std::move(lists);
    Data().curve = std::move(curve);
    return true;
}

const ProgressQuestsList& ProgressQuestAssets::QuestLists() {
    EnsureLoaded();
    return Data().lists;
}

const ProgressChestCurve& ProgressQuestAssets::ChestCurve() {
    EnsureLoaded();
    return Data().curve;
}

// Takes the data as given, without the checks Load makes, and marks it loaded so the getters do
// not read the file over it.
void ProgressQuestAssets::Set(ProgressQuestsList lists, ProgressChestCurve curve) {
    Data().loaded = true;
    Data().lists = std::move(lists);
    Data().curve = std::move(curve);
}

void ProgressQuestAssets::Reset() {
    Data() = Store{};
}

}  // namespace Kestrune
