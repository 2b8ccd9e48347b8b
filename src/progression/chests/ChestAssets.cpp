/*
 * Turns the JSON file of each chest kind into a shared prize asset and keeps the result in one
 * process-wide map. Load walks every kind, and ReadAsset parses the fields common to all before
 * handing over to the ordinary or the customizable reader. RollsForEveryLevel then checks the
 * finished asset against the wolf roster and the scale table. The Reader logs a fault where it
 * finds it, so the functions above it just pass an empty result upwards. The new map replaces the
 * old one after the last kind has passed, which makes a load all or nothing.
 */
#include "progression/chests/ChestAssets.h"

#include <optional>
#include <string>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "engine/Log.h"
#include "progression/chests/ChestPrizeData.h"
#include "progression/chests/CustomizableChestData.h"
#include "progression/chests/PrizeScaleCurves.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

namespace {

using Dict = std::map<ChestType, std::shared_ptr<IChestPrizeData>>;

// `loaded` says that a load was tried, not that it worked: after a failed first load it is true
// while the dictionary is still empty.
struct Store {
    Dict dictionary;
    bool loaded = false;
};

// The function-local static is built on the first call, so code that runs during static
// initialisation can already ask for the assets.
Store& SharedStore() {
    static Store store;
    return store;
}

Dict& Shared() {
    return SharedStore().dictionary;
}

// Typed access to the fields of one asset file. A getter that returns nothing has already logged
// the file, the field and the problem, so callers return at once and add no message of their own.
// `path` is the prefix of the field in that message: empty at the top level, "bonusPrizes[2]."
// inside the third row.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Returns false in every case, so that a check returning bool can log and fail in one
    // statement, as RollsForEveryLevel does.
    bool Fail(const std::string& field, const std::string& problem) const {
        engine::Log::Error(engine::AssetFields::Line("chests/" + file_, field, problem));
        return false;
    }

    std::optional<std::string> Text(const nlohmann::json& at, const std::string& path,
                                    const char* field) const {
        const auto it = at.find(field);
        if (it == at.end() || !engine::AssetFields::Is(*it, engine::AssetFields::Kind::Text)) {
            Fail(path + field, engine::AssetFields::MissingOrNot(engine::AssetFields::Kind::Text));
            return std::nullopt;
        }
        return it->get<std::string>();
    }

    // Both bounds are inclusive. `absent` makes the field optional, but it covers a missing field
    // and not a bad one: with 0 to 100 and an absent value of 0, no field gives 0, while 101 or
    // "5" is still a fault.
    std::optional<int> Int(const nlohmann::json& at, const std::string& path, const char* field, int min,
                           int max, std::optional<int> absent = std::nullopt) const {
        const auto it = at.find(field);
        if (it == at.end() && absent) return absent;
        // The type test has to come before the get calls, because the JSON library throws when a
        // string or an object is read as a number.
        if (it == at.end() || !it->is_number_integer() || it->get<long long>() < min ||
            it->get<long long>() > max) {
            Fail(path + field,
                 "missing or not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
            return std::nullopt;
        }
        return static_cast<int>(it->get<long long>());
    }

    // [lowest, highest]; an absent range gives nothing.
    std::optional<glm::ivec2> Range(const nlohmann::json& at, const std::string& path,
                                    const char* field) const {
        const auto it = at.find(field);
        // Zero to zero is a valid result here, distinct from the empty optional that marks a
        // fault. An asset can therefore leave out any range it does not use.
        if (it == at.end()) return glm::ivec2(0, 0);
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() ||
            !(*it)[1].is_number_integer()) {
            Fail(path + field, "not a pair of whole numbers [lowest, highest]");
            return std::nullopt;
        }
        const long long x = (*it)[0].get<long long>();
        const long long y = (*it)[1].get<long long>();
        // Together the three tests bound both ends, since lowest cannot exceed highest. [3, 3]
        // passes as a fixed amount and [5, 3] fails. The comparison is done in long long, so the
        // narrowing to int below cannot lose anything.
        if (x < 0 || y > 1000000 || x > y) {
            Fail(path + field, "needs 0 <= lowest <= highest <= 1000000");
            return std::nullopt;
        }
        return glm::ivec2(static_cast<int>(x), static_cast<int>(y));
    }

    std::optional<Rarity> RarityField(const nlohmann::json& at, const std::string& path,
                                      const char* field) const {
        const auto name = Text(at, path, field);
        if (!name) return std::nullopt;
        // Goes through the enum values from 0 to Hero and compares names exactly, case included. A
        // rarity placed after Hero in the enum would not be found unless this bound moves with it.
        for (int i = 0; i <= static_cast<int>(Rarity::Hero); ++i) {
            if (RarityName(static_cast<Rarity>(i)) == *name) return static_cast<Rarity>(i);
        }
        Fail(path + field, "'" + *name + "' is no rarity");
        return std::nullopt;
    }

    // Takes the value itself rather than an object and a field name, because abilities stand as
    // bare strings in a list. The position in ABILITY_NAMES becomes the enum value, so that table
    // has to keep the order of Abilities.
    std::optional<Abilities> AbilityField(const nlohmann::json& value, const std::string& path) const {
        if (value.is_string()) {
            for (int i = 0; i < ABILITY_KIND_COUNT; ++i) {
                if (ABILITY_NAMES[static_cast<std::size_t>(i)] == value.get<std::string>())
                    return static_cast<Abilities>(i);
            }
        }
        Fail(path, "not the name of an ability");
        return std::nullopt;
    }

private:
    std::string file_;
};

// Shared by both asset kinds, which carry the same five ranges. On a fault the targets before the
// bad field are already written; the callers then drop the whole asset, so no half-read ranges get
// out.
bool ReadResources(const Reader& in, const nlohmann::json& root, glm::ivec2& meat, glm::ivec2& gold,
                   glm::ivec2& gems, glm::ivec2& breed, glm::ivec2& evolve) {
    const std::pair<const char*, glm::ivec2*> fields[] = {
        {"meatMinMax", &meat},      {"goldMinMax", &gold},        {"gemMinMax", &gems},
        {"breedOrbMinMax", &breed}, {"evolveOrbMinMax", &evolve},
    };
    for (const auto& [name, target] : fields) {
        const auto range = in.Range(root, "", name);
        if (!range) return false;
        *target = *range;
    }
    return true;
}

// Builds the asset with a rarity of contents and optional bonus rows. Returns null after the first
// group of fields with a fault; chestType and chestModelKind are left for ReadAsset to fill.
std::shared_ptr<IChestPrizeData> ReadOrdinary(const Reader& in, const nlohmann::json& root) {
    auto asset = std::make_shared<ChestPrizeData>();
    const auto rarity = in.RarityField(root, "", "rarityOfContents");
    if (!rarity) return nullptr;
    asset->rarityOfContents = *rarity;
    // All six fields are read before any is tested, so one start reports every bad field of this
    // group instead of one per attempt. The costs and the wolf id must be present; the two counts
    // fall back to 0.
    const auto unlockCost = in.Int(root, "", "unlockCost", 0, 100000);
    const auto shopPrice = in.Int(root, "", "shopPrice", 0, 100000);
    const auto shownWolf = in.Int(root, "", "idOfWolfToShow", 0, 100000);
    const auto numCards = in.Int(root, "", "numAbilityCards", 0, 100, 0);
    const auto maxBonus = in.Int(root, "", "maxNumBonusPrizes", 0, 100, 0);
    const auto cards = in.Range(root, "", "abilitiesMinMax");
    if (!unlockCost || !shopPrice || !shownWolf || !numCards || !maxBonus || !cards) return nullptr;
    // The id passed the number check above but may still name no wolf. Refusing it here keeps an
    // unknown id out of the asset.
    if (!CharacterDataContainer::Contains(*shownWolf)) {
        in.Fail("idOfWolfToShow", std::to_string(*shownWolf) + " is no wolf kind");
        return nullptr;
    }
    asset->unlockCost = *unlockCost;
    asset->shopPrice = *shopPrice;
    asset->idOfWolfToShow = *shownWolf;
    asset->numAbilityCards = *numCards;
    asset->maxNumBonusPrizes = *maxBonus;
    asset->abilitiesMinMax = *cards;
    if (!ReadResources(in, root, asset->meatMinMax, asset->goldMinMax, asset->gemMinMax,
                       asset->breedOrbMinMax, asset->evolveOrbMinMax))
        return nullptr;
    const auto rows = root.find("bonusPrizes");
    // The list is optional: without it the asset has no bonus rows and is complete at this point.
    if (rows == root.end()) return asset;
    if (!rows->is_array()) {
        in.Fail("bonusPrizes", "not a list");
        return nullptr;
    }
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& entry = (*rows)[i];
        // The trailing dot lets the getters append the field name directly, so a bad chance in the
        // first row is logged as "bonusPrizes[0].percentChance".
        const std::string path = "bonusPrizes[" + std::to_string(i) + "].";
        if (!entry.is_object()) {
            in.Fail(path, "not an object");
            return nullptr;
        }
        BonusLotteryPrize row;
        const auto category = in.Text(entry, path, "prizeCategory");
        if (!category) return nullptr;
        const auto parsed = PrizeCategoryFromName(*category);
        if (!parsed) {
            in.Fail(path + "prizeCategory", "'" + *category + "' is not RESOURCE, WOLF or ABILITY");
            return nullptr;
        }
        row.prizeCategory = *parsed;
        // The category decides which field is required. A RESOURCE row needs resourceType and
        // keeps the default rarity; a WOLF or ABILITY row needs rarityLevel and keeps the default
        // resource. The unused field is not read, so a stray value in it goes unreported.
        if (row.prizeCategory == PrizeCategory::RESOURCE) {
            const auto resource = in.Text(entry, path, "resourceType");
            if (!resource) return nullptr;
            const auto type = ResourceTypeFromName(*resource);
            // Loyalty points have no prize item: such a row could never be granted.
            if (!type || *type == ResourceType::LOYALTY_POINTS) {
                in.Fail(path + "resourceType",
                        "'" + *resource + "' is not GOLD, GEMS, MEAT, BREEDING_ORB or EVOLVE_ORB");
                return nullptr;
            }
            row.resourceType = *type;
        } else {
            const auto level = in.RarityField(entry, path, "rarityLevel");
            if (!level) return nullptr;
            row.rarityLevel = *level;
        }
        const auto range = in.Range(entry, path, "minMaxQuantity");
        if (!range) return nullptr;
        row.minMaxQuantity = *range;
        const auto chance = entry.find("percentChance");
        // Each row's chance is checked alone, on a scale where 100 is the top and 12.5 means
        // twelve and a half percent. The rows are not added up, so their sum may pass 100.
        if (chance == entry.end() || !chance->is_number() || chance->get<double>() < 0 ||
            chance->get<double>() > 100) {
            in.Fail(path + "percentChance", "missing or not a number from 0 to 100");
            return nullptr;
        }
        row.percentChance = chance->get<float>();
        asset->bonusPrizes.push_back(row);
    }
    return asset;
}

// Builds the asset that names its wolves and ability cards one by one instead of drawing by
// rarity. Both lists may be absent or empty, and repeated entries are kept in file order. One bad
// entry rejects the whole asset.
std::shared_ptr<IChestPrizeData> ReadCustomizable(const Reader& in, const nlohmann::json& root) {
    auto asset = std::make_shared<CustomizableChestData>();
    const auto wolves = root.find("wolfIDSToAdd");
    if (wolves != root.end()) {
        if (!wolves->is_array()) {
            in.Fail("wolfIDSToAdd", "not a list");
            return nullptr;
        }
        for (std::size_t i = 0; i < wolves->size(); ++i) {
            const auto& id = (*wolves)[i];
            // The integer test runs first and short-circuits, since get<int> on a string would
            // throw.
            if (!id.is_number_integer() || !CharacterDataContainer::Contains(id.get<int>())) {
                in.Fail("wolfIDSToAdd[" + std::to_string(i) + "]", "not a wolf kind");
                return nullptr;
            }
            asset->wolfIDSToAdd.push_back(id.get<int>());
        }
    }
    const auto cards = root.find("abilityCards");
    if (cards != root.end()) {
        if (!cards->is_array()) {
            in.Fail("abilityCards", "not a list");
            return nullptr;
        }
        for (std::size_t i = 0; i < cards->size(); ++i) {
            const auto ability = in.AbilityField((*cards)[i], "abilityCards[" + std::to_string(i) + "]");
            if (!ability) return nullptr;
            asset->abilityCards.push_back(*ability);
        }
    }
    const auto cardRange = in.Range(root, "", "abilityCardMinMax");
    if (!cardRange) return nullptr;
    asset->abilityCardMinMax = *cardRange;
    if (!ReadResources(in, root, asset->meatMinMax, asset->goldMinMax, asset->gemMinMax,
                       asset->breedOrbMinMax, asset->evolveOrbMinMax))
        return nullptr;
    return asset;
}

// Reads the file named after the kind and returns a complete asset or null. The file name comes
// from ChestTypeName, so renaming a kind there means renaming its file as well.
std::shared_ptr<IChestPrizeData> ReadAsset(const std::filesystem::path& folder, ChestType type) {
    const std::string file = std::string(ChestTypeName(type)) + ".json";
    const Reader in(file);
    const auto root = engine::ReadJsonAsset(folder / file, "chests/" + file, "(file): cannot be read");
    if (!root) return nullptr;
    if (!root->is_object()) {
        in.Fail("(file)", "not an object");
        return nullptr;
    }
    const auto kind = in.Text(*root, "", "kind");
    const auto chestType = in.Text(*root, "", "chestType");
    const auto model = in.Text(*root, "", "chestModelKind");
    if (!kind || !chestType || !model) return nullptr;
    // The kind is stored twice, in the file name and in the file. A file copied to another kind's
    // name without changing its chestType is stopped here rather than loaded under the wrong kind.
    if (ChestTypeFromName(*chestType) != type) {
        in.Fail("chestType", "'" + *chestType + "' is not the kind the file is named after");
        return nullptr;
    }
    const auto modelKind = ChestModelKindFromName(*model);
    if (!modelKind) {
        in.Fail("chestModelKind", "'" + *model + "' is no chest model");
        return nullptr;
    }
    // Stays null for an unknown kind as well as for a failed reader. Each of these paths has
    // logged its fault, so the test below needs no message.
    std::shared_ptr<IChestPrizeData> asset;
    if (*kind == "ordinary") {
        asset = ReadOrdinary(in, *root);
    } else if (*kind == "customizable") {
        asset = ReadCustomizable(in, *root);
    } else {
        in.Fail("kind", "'" + *kind + "' is not ordinary or customizable");
    }
    if (!asset) return nullptr;
    // Set here for both kinds of asset. RollsForEveryLevel takes the file name for its messages
    // from chestType, so the field must be filled before the asset is returned.
    asset->chestType = type;
    asset->chestModelKind = *modelKind;
    return asset;
}

// A chest with a wolf draw needs kinds of its rarity, and the level tables must cover every level the
// player can reach.
bool RollsForEveryLevel(const IChestPrizeData& asset) {
    const std::string file = std::string(ChestTypeName(asset.chestType)) + ".json";
    // The table is indexed from 0, so 34 entries make 33 the last index.
    if (PrizeScaleCurves::resourceScaleFactorForPlayerLevel.size() < 34) {
        return Reader(file).Fail("(levels)", "the scale table does not reach level 33");
    }
    // A customizable asset draws no wolf by rarity, so for it the table check above is enough.
    if (const auto* ordinary = dynamic_cast<const ChestPrizeData*>(&asset)) {
        if (CharacterDataContainer::GetCharacterIDsByRarity(ordinary->rarityOfContents).empty())
            return Reader(file).Fail("rarityOfContents", "no wolf kind has this rarity");
        // ABILITY rows also carry a rarity, but it picks no wolf and is not checked here.
        for (const BonusLotteryPrize& row : ordinary->bonusPrizes) {
            if (row.prizeCategory == PrizeCategory::WOLF &&
                CharacterDataContainer::GetCharacterIDsByRarity(row.rarityLevel).empty())
                return Reader(file).Fail("bonusPrizes", "a WOLF row names a rarity without wolf kinds");
        }
    }
    return true;
}

}  // namespace

bool ChestAssets::Load(const std::filesystem::path& assetsDirectory) {
    // Set before the first file is read, so a failed load counts as tried too. Otherwise every
    // later call of Dictionary would read the files and log the same faults again.
    SharedStore().loaded = true;
    const std::filesystem::path folder = assetsDirectory / FOLDER;
    // Filled aside from the shared map. If the last kind fails, the kinds read before it are
    // dropped with this local and the earlier assets stay in place.
    Dict loaded;
    for (const ChestType type : ALL_CHEST_TYPES) {
        auto asset = ReadAsset(folder, type);
        if (!asset || !RollsForEveryLevel(*asset)) return false;
        loaded[type] = std::move(asset);
    }
    // The map object itself stays the same, so a reference from Dictionary now shows the new
    // assets. Iterators and element references taken before this line no longer hold; a copied
    // shared_ptr keeps its old asset alive.
    Shared() = std::move(loaded);
    return true;
}

const std::map<ChestType, std::shared_ptr<IChestPrizeData>>& ChestAssets::Dictionary() {
    // The front end loads them at start and stops on a fault; anything else reads the shipped ones.
    if (!SharedStore().loaded) Load(KESTRUNE_ASSETS_DIR);
    // Empty as long as no load has succeeded, so a lookup has to allow for a missing kind.
    return Shared();
}

}  // namespace Kestrune
