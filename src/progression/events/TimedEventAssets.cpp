/*
 * Turns the JSON chain of events into shared event objects, kept in one store for the whole
 * process. Load hands each list entry to ReadEvent, which passes the nested entries to ReadTask
 * and ReadPrize. The first bad field is reported through Fail, and an empty result travels back up
 * until Load returns false with the stored chain untouched. Events() gives out the stored list and
 * triggers the load itself if none has been tried yet.
 */
#include "progression/events/TimedEventAssets.h"

#include <optional>
#include <string>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

namespace {

// The upper bound lets ReadInt narrow to a 32-bit int without loss: 1000000000 is below
// 2147483647.
constexpr long long MAX_AMOUNT = 1000000000;

// loaded records that a load was tried, not that it succeeded; after a failed first load it is
// true while events is still empty.
struct Store {
    std::vector<std::shared_ptr<LimitedTimeEvent>> events;
    bool loaded = false;
};

// The static is built on the first call, so the store exists however early another part asks for
// it.
Store& Shared() {
    static Store store;
    return store;
}

engine::AssetFields Fields() {
    return engine::AssetFields(std::string(TimedEventAssets::FILE_NAME));
}

// Load returns this result directly as its own failure, so it has to stay false.
bool Fail(const std::string& field, const std::string& problem) {
    return Fields().Fail(field, problem);
}

// A whole number from `min` to MAX_AMOUNT; `fallback` when absent and one is given.
std::optional<int> ReadInt(const nlohmann::json& entry, const std::string& path, const char* field,
                           long long min, std::optional<int> fallback = std::nullopt) {
    // The fallback covers an absent field alone. A field that is present but wrong still goes
    // through WholeNumber and fails.
    if (fallback && !entry.contains(field)) return fallback;
    const std::optional<long long> value = Fields().WholeNumber(entry, path, field, min, MAX_AMOUNT);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> ReadText(const nlohmann::json& entry, const std::string& path, const char* field) {
    return Fields().Text(entry, path, field);
}

// Takes the kind, the flag and the points from the file. The targets and the scaled points that
// TimedEventModel works with are not set here.
std::optional<TimedEventTask> ReadTask(const nlohmann::json& entry, const std::string& path) {
    if (!entry.is_object()) {
        Fail(path, "not an object");
        return std::nullopt;
    }
    TimedEventTask task;
    const auto typeName = ReadText(entry, path, "Type");
    if (!typeName) return std::nullopt;
    const auto type = TimedEventTaskTypeFromName(*typeName);
    if (!type) {
        Fail(path + ".Type", "'" + *typeName + "' is not NULL, BATTLE, HUNT, BREED or EVOLVE");
        return std::nullopt;
    }
    task.Type = *type;
    // Without the field the struct's own default stands. A number or a text such as "true" is
    // refused rather than converted.
    if (const auto it = entry.find("useDefaultPointValue"); it != entry.end()) {
        if (!it->is_boolean()) {
            Fail(path + ".useDefaultPointValue", "not true or false");
            return std::nullopt;
        }
        task.useDefaultPointValue = it->get<bool>();
    }
    // The flag must be read before this, as it decides whether points may be missing: with it set
    // an absent pointValue becomes 0, without it the task is refused.
    const auto points =
        ReadInt(entry, path, "pointValue", 0, task.useDefaultPointValue ? 0 : std::optional<int>());
    if (!points) return std::nullopt;
    task.pointValue = *points;
    return task;
}

std::optional<TimedEventPrize> ReadPrize(const nlohmann::json& entry, const std::string& path) {
    if (!entry.is_object()) {
        Fail(path, "not an object");
        return std::nullopt;
    }
    TimedEventPrize prize;
    const auto typeName = ReadText(entry, path, "type");
    if (!typeName) return std::nullopt;
    const auto type = TimedEventPrizeTypeFromName(*typeName);
    if (!type) {
        Fail(path + ".type", "'" + *typeName +
                                 "' is no prize kind (WOLF, GOLD, FOOD, GEMS, BREEDING_ORBS, "
                                 "EVOLVE_ORBS, ABILITY_CARDS)");
        return std::nullopt;
    }
    prize.type = *type;
    const auto percent = entry.find("percentRequired");
    // The order matters: get would throw on a missing or non-numeric value, so both are ruled out
    // first. The negated comparison also refuses a value that compares with nothing. Both ends are
    // allowed, so 0.25 pays at 25 of 100 points and 1 at all 100.
    if (percent == entry.end() || !percent->is_number() || !(percent->get<double>() >= 0.0) ||
        percent->get<double>() > 1.0) {
        Fail(path + ".percentRequired", "missing or not a number from 0 to 1");
        return std::nullopt;
    }
    prize.percentRequired = percent->get<float>();
    switch (prize.type) {
        case TimedEventPrizeType::WOLF: {
            const auto wolf = ReadInt(entry, path, "wolfID", 0);
            if (!wolf) return std::nullopt;
            // GrantReward looks this id up later without a check of its own, so an unknown wolf
            // has to be stopped here.
            if (!CharacterDataContainer::Contains(*wolf)) {
                Fail(path + ".wolfID", std::to_string(*wolf) + " is no wolf kind of the catalogue");
                return std::nullopt;
            }
            prize.wolfID = *wolf;
            break;
        }
        case TimedEventPrizeType::ABILITY_CARDS: {
            const auto name = ReadText(entry, path, "ability");
            if (!name) return std::nullopt;
            std::optional<Abilities> ability;
            // The position in ABILITY_NAMES is the number given to ToAbilities, so the table and
            // the enum must keep the same order.
            for (int i = 0; i < ABILITY_KIND_COUNT; ++i)
                if (ABILITY_NAMES[static_cast<std::size_t>(i)] == *name) ability = ToAbilities(i);
            if (!ability) {
                Fail(path + ".ability", "'" + *name + "' is no ability");
                return std::nullopt;
            }
            prize.ability = *ability;
            break;
        }
        default:
            break;
    }
    // A wolf may leave the quantity out, which counts as 1, or give 0, since granting a wolf
    // ignores it. Every other kind must name at least 1.
    const auto quantity = ReadInt(entry, path, "quantity", prize.type == TimedEventPrizeType::WOLF ? 0 : 1,
                                  prize.type == TimedEventPrizeType::WOLF ? 1 : std::optional<int>());
    if (!quantity) return std::nullopt;
    prize.quantity = *quantity;
    // GrantReward pays the scaled amount, so it starts out equal to the plain one until scaling is
    // applied.
    prize.ScaledQuantity = *quantity;
    return prize;
}

std::shared_ptr<LimitedTimeEvent> ReadEvent(const nlohmann::json& entry, const std::string& path) {
    if (!entry.is_object()) {
        Fail(path, "not an object");
        return nullptr;
    }
    auto event = std::make_shared<LimitedTimeEvent>();
    const auto id = ReadInt(entry, path, "EventID", 0);
    // Each field is read only if the one before it was good. A missing TimeLimit leaves required,
    // free and gems empty as well, so one error is logged and the single test of gems covers all
    // five.
    const auto hours = id ? ReadInt(entry, path, "TimeLimit", 1) : std::nullopt;
    // An event asking for no points could never be counted towards: it is refused here.
    const auto required = hours ? ReadInt(entry, path, "PointsRequired", 1) : std::nullopt;
    const auto free = required ? ReadInt(entry, path, "FreePoints", 0, 0) : std::nullopt;
    const auto gems = free ? ReadInt(entry, path, "gemCost", 0, 0) : std::nullopt;
    if (!gems) return nullptr;
    event->EventID = *id;
    event->TimeLimit = *hours;
    event->PointsRequired = *required;
    event->FreePoints = *free;
    event->gemCost = *gems;
    // Both lists must be present, but either may be empty.
    for (const char* listName : {"eventTasks", "eventPrizes"}) {
        const auto list = entry.find(listName);
        if (list == entry.end() || !list->is_array()) {
            Fail(path + "." + listName, "missing or not a list");
            return nullptr;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Gives the log an exact place, such as events[2].eventPrizes[0].
            const std::string itemPath = path + "." + listName + "[" + std::to_string(i) + "]";
            if (std::string_view(listName) == "eventTasks") {
                auto task = ReadTask((*list)[i], itemPath);
                if (!task) return nullptr;
                event->eventTasks.push_back(*task);
            } else {
                auto prize = ReadPrize((*list)[i], itemPath);
                if (!prize) return nullptr;
                event->eventPrizes.push_back(*prize);
            }
        }
    }
    return event;
}

}  // namespace

bool TimedEventAssets::Load(const std::filesystem::path& assetsDirectory) {
    Store& store = Shared();
    // Set before reading, so that Events() does not try the file again after a failure.
    store.loaded = true;
    const auto root = engine::ReadJsonAsset(assetsDirectory / FILE_NAME, FILE_NAME, "(file): cannot be read");
    if (!root) return false;
    // find is called on an object alone; for any other root the test below stops at is_object and
    // never looks at the iterator.
    const auto list = root->is_object() ? root->find("events") : root->end();
    if (!root->is_object() || list == root->end() || !list->is_array() || list->empty())
        return Fail("events", "missing, not a list or empty");
    // Every event is checked before any is taken, so a bad file leaves the chain as it was.
    std::vector<std::shared_ptr<LimitedTimeEvent>> events;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto event = ReadEvent((*list)[i], "events[" + std::to_string(i) + "]");
        if (!event) return false;
        events.push_back(std::move(event));
    }
    // Whoever holds pointers to the earlier events keeps them alive, while the reference from
    // Events() now shows the new list.
    store.events = std::move(events);
    return true;
}

const std::vector<std::shared_ptr<LimitedTimeEvent>>& TimedEventAssets::Events() {
    Store& store = Shared();
    // The result is not passed on: after a failure the caller gets an empty list.
    if (!store.loaded) Load(KESTRUNE_ASSETS_DIR);
    return store.events;
}

}  // namespace Kestrune
