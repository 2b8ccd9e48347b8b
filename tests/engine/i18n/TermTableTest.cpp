/*
 * Parses small JSON tables and checks both the lookups and the messages logged on refusal. Parse
 * and Load return a result that tests false on failure, and the log is what tells the causes
 * apart.
 */
#include <gtest/gtest.h>

#include "engine/i18n/TermTable.h"
#include "support/LogCapture.h"

using engine::i18n::TermTable;

TEST(TermTableTest, ReadsTermsAndTreatsEmptyTextAsUntranslated) {
    auto table = TermTable::Parse(R"({"Hello": "Hallo", "Later": ""})", "german.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Size(), 2u);
    EXPECT_TRUE(table->Has("Later"));
    EXPECT_EQ(table->Find("Hello"), "Hallo");
    // An empty text is stored, so it counts in Size and Has, yet Find answers as it does for an
    // absent term. Only Has tells the two apart.
    EXPECT_EQ(table->Find("Later"), std::nullopt);
    EXPECT_EQ(table->Find("Absent"), std::nullopt);
}

TEST(TermTableTest, MalformedTablesAreRefusedWithTheFileAndFieldNamed) {
    struct Case {
        const char* json;
        const char* expectedLog;
    };
    const Case cases[] = {
        {"{ \"On\": ", "Term table 'bad.json' is not valid JSON"},
        {"[\"On\", \"Off\"]", "Term table 'bad.json' must be an object of term to text"},
        {R"({"On": "On", "Count": 3})", "Term table 'bad.json': field 'Count' must be a text"},
        {R"({"Nested": {"a": "b"}})", "Term table 'bad.json': field 'Nested' must be a text"},
        {R"({"": "x"})", "Term table 'bad.json' has an empty term"},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps a message logged for an earlier table from satisfying this
        // one.
        test::LogCapture log;
        EXPECT_FALSE(TermTable::Parse(c.json, "bad.json")) << c.json;
        EXPECT_TRUE(log.Has(c.expectedLog)) << c.json;
    }
}

TEST(TermTableTest, MissingFileIsLogged) {
    test::LogCapture log;
    EXPECT_FALSE(TermTable::Load("no/such/dir/english.json"));
    EXPECT_TRUE(log.Has("Term table 'no/such/dir/english.json' could not be read"));
}
