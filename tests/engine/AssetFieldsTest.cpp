/*
 * Checks that AssetFields reports a malformed JSON asset with one log line giving the file, the
 * path of the field and the kind expected. A small reader drives it as a real one would, building
 * paths as it descends and leaving at the first required field that fails. Problems are also
 * remembered in the AssetFields object, so its Ok() has to agree with what the reader returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "LogCapture.h"
#include "engine/AssetFields.h"

namespace {

using engine::AssetFields;
using Kind = engine::AssetFields::Kind;
using nlohmann::json;

// Reads a small asset the way the game's readers do: nested objects, lists of objects.
bool ReadOffers(const json& root, AssetFields& fields) {
    // Require gives back the field, or null after reporting it. The empty path stands for the
    // root, so the message starts at "offers".
    const json* offers = fields.Require(root, "", "offers", Kind::List);
    if (!offers) return false;
    for (std::size_t i = 0; i < offers->size(); ++i) {
        // Paths grow with the descent: index 1 gives "offers[1]", and the price below it becomes
        // "offers[1].price".
        const std::string path = AssetFields::Path("offers", i);
        if (!fields.Check((*offers)[i], path, Kind::Object)) return false;
        if (!fields.Text((*offers)[i], path, "supply")) return false;
        // The null test has to come first in the condition below, since the price is dereferenced
        // there.
        const json* price = fields.Require((*offers)[i], path, "price", Kind::Object);
        if (!price || !fields.WholeNumber(*price, AssetFields::Path(path, "price"), "gems", 1, 99))
            return false;
        // The result is not tested here, so a wrong optional field doesn't stop the loop. It is
        // caught by returning Ok() at the end instead of true.
        fields.Optional((*offers)[i], path, "once", Kind::Boolean);
    }
    return fields.Ok();
}

TEST(AssetFieldsTest, EveryProblemNamesTheFileTheFieldAndTheKindExpected) {
    struct Case {
        const char* what;
        const char* asset;
        const char* line;
    };
    const Case cases[] = {
        {"missing field", R"({})", "shop.json: offers: missing or not a list"},
        {"wrong type", R"({"offers": {}})", "shop.json: offers: missing or not a list"},
        {"array element", R"({"offers": [{"supply": "Gold", "price": {"gems": 3}}, 7]})",
         "shop.json: offers[1]: not an object"},
        {"field of an element", R"({"offers": [{"supply": 4}]})",
         "shop.json: offers[0].supply: missing or not a text"},
        {"nested field", R"({"offers": [{"supply": "Gold", "price": {"gems": "3"}}]})",
         "shop.json: offers[0].price.gems: missing or not a whole number from 1 to 99"},
        {"out of range", R"({"offers": [{"supply": "Gold", "price": {"gems": 100}}]})",
         "shop.json: offers[0].price.gems: missing or not a whole number from 1 to 99"},
        {"optional of another kind", R"({"offers": [{"supply": "Gold", "price": {"gems": 3}, "once": 1}]})",
         "shop.json: offers[0].once: not true or false"},
    };
    for (const Case& c : cases) {
        // A fresh capture and a fresh AssetFields for every case keep the line count and Ok() from
        // carrying over.
        test::LogCapture log;
        AssetFields fields("shop.json");
        EXPECT_FALSE(ReadOffers(json::parse(c.asset), fields)) << c.what;
        EXPECT_FALSE(fields.Ok()) << c.what;
        EXPECT_TRUE(log.Has(c.line)) << c.what;
        // Exactly one line shows that the reader stopped. The offer with supply 4 has no price
        // either, but only the supply is reported.
        EXPECT_EQ(log.Lines().size(), 1u) << c.what;
    }
}

TEST(AssetFieldsTest, AGoodAssetLogsNothingAndAnAbsentOptionalFieldIsNoProblem) {
    test::LogCapture log;
    AssetFields fields("shop.json");
    // The prices 99 and 1 are the two ends of the allowed range, so both ends are inclusive. The
    // second offer leaves out "once".
    EXPECT_TRUE(ReadOffers(json::parse(R"({"offers": [{"supply": "Gold", "price": {"gems": 99}, "once": true},
                                                      {"supply": "Meat", "price": {"gems": 1}}]})"),
                           fields));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
