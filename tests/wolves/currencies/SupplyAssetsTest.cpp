/*
 * Loads the supply names from a directory, once from the shipped assets and once from a broken
 * file written to a temporary one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {
namespace {

TEST(SupplyAssetsTest, ShippedAssetsLoad) {
    test::LogCapture log;
    EXPECT_TRUE(SupplyAssets::Load(KESTRUNE_ASSETS_DIR));
    EXPECT_FALSE(SupplyAssets::Gold().Name().empty());
    EXPECT_FALSE(SupplyAssets::Energy().Name().empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Gold's entry is valid, but the number in Gems.name rejects the whole file, so even Gold keeps
// its name.
TEST(SupplyAssetsTest, BadFileNamesTheFieldAndChangesNoName) {
    const test::TempDir scratch;
    const auto& dir = scratch.Path();
    {
        // The inner block closes the stream, putting the text on disk before Load reads it.
        std::ofstream out(dir / "supplies.json");
        out << R"({"Gold": {"name": "Coins"}, "Gems": {"name": 4}})";
    }
    const std::string before = SupplyAssets::Gold().Name();
    test::LogCapture log;
    EXPECT_FALSE(SupplyAssets::Load(dir));
    EXPECT_TRUE(log.HasSubstring("supplies.json field 'Gems.name'"));
    EXPECT_EQ(SupplyAssets::Gold().Name(), before);
    EXPECT_FALSE(SupplyAssets::Load(dir / "missing"));
}

}  // namespace
}  // namespace Kestrune
