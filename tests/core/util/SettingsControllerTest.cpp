/*
 * Checks how the tap or joystick navigation preference is defaulted, stored and announced through
 * the static SettingsController calls. Results are read back from the plain preference store as
 * well as from the controller. That store is shared static state, so the fixture resets it before
 * and after a test to keep one test's key out of the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/util/SettingsController.h"
#include "platform/PreferenceStores.h"

using Kestrune::SettingsController;

namespace {

class SettingsControllerTest : public ::testing::Test {
protected:
    SettingsControllerTest() { platform::Prefs::ResetInMemory(); }
    ~SettingsControllerTest() override { platform::Prefs::ResetInMemory(); }
};

TEST_F(SettingsControllerTest, ANewInstallReadsTapNavigationAndStoresIt) {
    auto& plain = platform::Prefs::Plain();
    ASSERT_FALSE(plain.HasKey(SettingsController::STANDARD_NAVIGATION_KEY));
    // This read has a side effect: with the key absent it returns true and writes 1, so the HasKey
    // checks must stay on either side of it.
    EXPECT_TRUE(SettingsController::StandardNavigationEnabled());
    ASSERT_TRUE(plain.HasKey(SettingsController::STANDARD_NAVIGATION_KEY));
    EXPECT_EQ(plain.GetInt(SettingsController::STANDARD_NAVIGATION_KEY), 1);
}

TEST_F(SettingsControllerTest, EverySetIsStoredAndAnnouncedEvenWhenUnchanged) {
    std::vector<bool> announced;
    auto connection =
        SettingsController::NavigationTypeChanged().Subscribe([&](bool tap) { announced.push_back(tap); });
    SettingsController::ToggleStandardNavigation(false);
    EXPECT_FALSE(SettingsController::StandardNavigationEnabled());
    SettingsController::ToggleStandardNavigation(false);
    EXPECT_FALSE(SettingsController::StandardNavigationEnabled());
    SettingsController::ToggleStandardNavigation(true);
    EXPECT_TRUE(SettingsController::StandardNavigationEnabled());
    // The second false changes nothing yet is still announced, so a subscriber can't take a call
    // as proof of a change.
    EXPECT_EQ(announced, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(platform::Prefs::Plain().GetInt(SettingsController::STANDARD_NAVIGATION_KEY), 1);
}

TEST_F(SettingsControllerTest, AStoredValueOtherThanOneIsTheJoystickStyle) {
    platform::Prefs::Plain().SetInt(SettingsController::STANDARD_NAVIGATION_KEY, 7);
    EXPECT_FALSE(SettingsController::StandardNavigationEnabled());
    EXPECT_EQ(platform::Prefs::Plain().GetInt(SettingsController::STANDARD_NAVIGATION_KEY), 7);
}

}  // namespace
