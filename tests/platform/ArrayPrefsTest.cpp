#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ArrayPrefs.h"
#include "platform/Base64.h"
#include "platform/PreferenceStores.h"
#include "support/LogCapture.h"

using platform::ArrayPrefs;
using platform::Prefs;

namespace {

class ArrayPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::ResetInMemory(); }
    void TearDown() override { Prefs::ResetInMemory(); }
    static std::string Stored(const char* key) { return Prefs::Plain().GetString(key); }
    test::LogCapture log;
};

std::string Repeat(std::string_view unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
}

}  // namespace

TEST_F(ArrayPrefsTest, GoldenEncodings) {
    const std::vector<int> ints{1, 2, 3};
    ASSERT_TRUE(ArrayPrefs::SetIntArray("i", ints));
    EXPECT_EQ(Stored("i"), "AQEAAAACAAAAAwAAAA==");

    ASSERT_TRUE(ArrayPrefs::SetBoolArray("b", {true, false, true}));
    EXPECT_EQ(Stored("b"), "AgMAAAAF");

    const std::vector<std::string> texts{"ab", "", "c"};
    ASSERT_TRUE(ArrayPrefs::SetStringArray("s", texts));
    EXPECT_EQ(Stored("s"), "AwIAAQ==|abc");

    ASSERT_TRUE(ArrayPrefs::SetStringArray("e", std::vector<std::string>{}));
    EXPECT_EQ(Stored("e"), "Aw==|");
    ASSERT_TRUE(ArrayPrefs::SetIntArray("ei", std::vector<int>{}));
    EXPECT_EQ(Stored("ei"), "AQ==");
    ASSERT_TRUE(ArrayPrefs::SetBoolArray("eb", {}));
    EXPECT_EQ(Stored("eb"), "AgAAAAA=");
}

TEST_F(ArrayPrefsTest, RoundTrips) {
    const std::vector<int> ints{0, -1, 2147483647, -2147483647 - 1, 60, 7};
    ArrayPrefs::SetIntArray("i", ints);
    EXPECT_EQ(ArrayPrefs::GetIntArray("i"), ints);

    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 60u}) {
        std::vector<bool> bits(n);
        for (std::size_t i = 0; i < n; ++i) bits[i] = (i * 7 + 3) % 3 == 0;
        ArrayPrefs::SetBoolArray("b", bits);
        EXPECT_EQ(ArrayPrefs::GetBoolArray("b"), bits) << n;
    }

    // Multi-byte and astral characters count by UTF-16 units and cut back exactly.
    const std::vector<std::string> texts{"",     "05/01/2024 13:45:00", "héllo",
                                         "狼群", "\xF0\x9F\x90\xBA!",   "|x|"};
    ArrayPrefs::SetStringArray("s", texts);
    EXPECT_EQ(ArrayPrefs::GetStringArray("s"), texts);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArrayPrefsTest, BoolsAreStoredAsIntegers) {
    ArrayPrefs::SetBool("flag", true);
    EXPECT_EQ(Prefs::Plain().GetInt("flag"), 1);
    EXPECT_TRUE(ArrayPrefs::GetBool("flag"));
    ArrayPrefs::SetBool("flag", false);
    EXPECT_EQ(Prefs::Plain().GetInt("flag", 9), 0);
    EXPECT_FALSE(ArrayPrefs::GetBool("flag", true));

    EXPECT_FALSE(ArrayPrefs::GetBool("absent"));
    EXPECT_TRUE(ArrayPrefs::GetBool("absent", true));
    EXPECT_FALSE(ArrayPrefs::GetBool("absent", false));
    Prefs::Plain().SetInt("two", 2);
    EXPECT_FALSE(ArrayPrefs::GetBool("two", true));
}

TEST_F(ArrayPrefsTest, AbsentKeysReadEmptyOrAsUnwrittenDefaults) {
    EXPECT_TRUE(ArrayPrefs::GetIntArray("none").empty());
    EXPECT_TRUE(ArrayPrefs::GetBoolArray("none").empty());
    EXPECT_TRUE(ArrayPrefs::GetStringArray("none").empty());
    EXPECT_EQ(ArrayPrefs::GetIntArray("none", -1, 3), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(ArrayPrefs::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(ArrayPrefs::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_TRUE(ArrayPrefs::GetIntArray("none", 1, -5).empty());
    EXPECT_FALSE(Prefs::Plain().HasKey("none"));

    // A stored array keeps its own length whatever default size is asked.
    ArrayPrefs::SetIntArray("i", std::vector<int>{4});
    EXPECT_EQ(ArrayPrefs::GetIntArray("i", 0, 60), std::vector<int>{4});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ArrayPrefsTest, BadStoredValuesLogAndReadEmpty) {
    struct Case {
        const char* stored;
        int kind;  // 0 int, 1 bool, 2 text
        const char* line;
    };
    // 32 bits of a bool array make 9 bytes, a length an integer array accepts, so the type code decides.
    const std::string bool32 =
        platform::Base64::Encode(std::vector<std::uint8_t>{2, 32, 0, 0, 0, 1, 2, 3, 4});
    const Case cases[] = {
        {"AgMAAAAF", 0, "Corrupt preference file for k"},      // 6 bytes
        {"AwIAAQ==|abc", 0, "Corrupt preference file for k"},  // not Base64 as a whole
        {"", 0, "Corrupt preference file for k"},              // no type byte
        {"not base64!", 0, "Corrupt preference file for k"},
        {bool32.c_str(), 0, "k is not a Int32 array"},
        {"AQEAAAACAAAAAwAAAA==", 1, "k is not a boolean array"},
        {"AgMAAA==", 1, "Corrupt preference file for k"},  // 4 bytes
        {"AgMAAAAF|", 1, "Corrupt preference file for k"},
        {"Ag//////", 1, "Corrupt preference file for k"},  // negative count
        {"AgMAAAAF", 2, "Corrupt preference file for k"},  // no separator
        {"Aw=|", 2, "Corrupt preference file for k"},      // separator below index 4
        {"A?==|", 2, "Corrupt preference file for k"},
        {"AQEAAAACAAAAAwAAAA==|", 2, "k is not a string array"},
        {"AwIAAQ==|ab", 2, "Corrupt preference file for k"},            // elements run past the end
        {"AwE=|\xF0\x9F\x90\xBA", 2, "Corrupt preference file for k"},  // cut inside a surrogate pair
    };
    for (const Case& c : cases) {
        log.Clear();
        Prefs::Plain().SetString("k", c.stored);
        std::size_t size = 99;
        switch (c.kind) {
            case 0:
                size = ArrayPrefs::GetIntArray("k").size();
                break;
            case 1:
                size = ArrayPrefs::GetBoolArray("k").size();
                break;
            default:
                size = ArrayPrefs::GetStringArray("k", "d", 3).size();
                break;
        }
        EXPECT_EQ(size, 0u) << c.stored;
        ASSERT_EQ(log.Lines().size(), 1u) << c.stored;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, c.line) << c.stored;
        EXPECT_EQ(Stored("k"), c.stored) << "a bad value is left as it is";
    }
}

TEST_F(ArrayPrefsTest, BoolArrayCountIsCappedByTheBitsPresent) {
    // Count 1000 claimed, one byte of bits present.
    Prefs::Plain().SetString("k",
                             platform::Base64::Encode(std::vector<std::uint8_t>{2, 0xE8, 3, 0, 0, 0x05}));
    const std::vector<bool> bits = ArrayPrefs::GetBoolArray("k");
    ASSERT_EQ(bits.size(), 8u);
    EXPECT_EQ(bits, (std::vector<bool>{true, false, true, false, false, false, false, false}));
    // Extra bytes beyond the count are ignored.
    Prefs::Plain().SetString("k",
                             platform::Base64::Encode(std::vector<std::uint8_t>{2, 2, 0, 0, 0, 0xFF, 0xFF}));
    EXPECT_EQ(ArrayPrefs::GetBoolArray("k"), (std::vector<bool>{true, true}));
}

TEST_F(ArrayPrefsTest, TextLengthLimitCountsUtf16Units) {
    const std::vector<std::string> fine{Repeat("é", 200), Repeat("a", 255),
                                        Repeat("\xF0\x9F\x90\xBA", 127) + "a"};
    ASSERT_TRUE(ArrayPrefs::SetStringArray("k", fine));
    EXPECT_EQ(ArrayPrefs::GetStringArray("k"), fine);
    const std::string before = Stored("k");

    for (const std::string& tooLong : {Repeat("a", 256), Repeat("\xF0\x9F\x90\xBA", 128), Repeat("é", 256)}) {
        log.Clear();
        const std::vector<std::string> values{"ok", tooLong};
        EXPECT_FALSE(ArrayPrefs::SetStringArray("k", values));
        EXPECT_TRUE(log.Has("Strings cannot be longer than 255 characters when setting k"));
        EXPECT_EQ(Stored("k"), before);
        EXPECT_FALSE(ArrayPrefs::SetStringArray("new", values));
        EXPECT_FALSE(Prefs::Plain().HasKey("new"));
    }
}

TEST_F(ArrayPrefsTest, Base64RejectsMalformedText) {
    for (const char* bad : {"A", "AB", "ABC", "A===", "=AAA", "AA=A", "AQ==AQ==", "AQ\n=", "AQ-_"}) {
        EXPECT_FALSE(platform::Base64::Decode(bad).has_value()) << bad;
    }
    EXPECT_EQ(platform::Base64::Decode("")->size(), 0u);
    EXPECT_EQ(*platform::Base64::Decode("/+8="), (std::vector<std::uint8_t>{0xFF, 0xEF}));
}
