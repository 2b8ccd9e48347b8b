/*
 * Checks which territories are open after level-ups, VIP, saved keys and the developer shortcut,
 * and that overlays, navigation blockades, saved keys and change events agree with it. A test may
 * first seed the second store, then calls Start, which runs the scene and begins recording events.
 * Two notions of open are kept apart: a territory is unlocked when it was earned and saved, and
 * accessible when the player may enter it now, which VIP grants without saving.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/OversightModel.h"
#include "core/util/DeveloperMode.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/Service.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/Label.h"
#include "game/MainSceneFixture.h"
#include "game/ScopedVipStore.h"
#include "wolves/levels/PlayerXpBank.h"
#include "world/Area.h"
#include "world/AreaLockedOverlay.h"
#include "world/AreaUnlockController.h"
#include "world/AreaUnlockData.h"

namespace {

using namespace Kestrune;
using Change = std::pair<EnvironmentArea, bool>;

// The main scene as the game builds it, started on whatever the second store holds.
class AreaUnlockControllerTest : public test::MainSceneFixture {
protected:
    test::ScopedVipStore vipStore;
    // Developer mode is a global switch that outlives the fixture. Resetting it here also covers a
    // test that stops early on a failed assertion.
    ~AreaUnlockControllerTest() override { DeveloperMode::SetOn(false); }

    // Kept out of the constructor so that a test can write to the store before the scene reads it.
    // A failed ASSERT here leaves only this method, not the calling test.
    void Start() {
        ASSERT_TRUE(StartMainScene());
        controller = engine.FindObjectOfType<AreaUnlockController>();
        data = engine.FindObjectOfType<AreaUnlockData>();
        ASSERT_TRUE(controller && data);
        // Subscribed after the scene is up, so areas opened during startup do not appear in
        // changes.
        changed = controller->AreaAccessibilityChanged.Subscribe(
            [this](EnvironmentArea area, bool open) { changes.emplace_back(area, open); });
    }

    // Sets the level in the bank before calling the handler, so that both carry the same number.
    void LevelUp(int level) {
        PlayerXpBank* bank = OversightModel::Instance()->GetPlayerXpBank();
        bank->SetPlayerLevel(level);
        controller->OnPlayerLevelUp(*bank, IntIdEventArgs(level));
        RunFrames(1);  // overlays go at the end of the frame
    }

    static bool BlockadeOpen(const char* name) {
        // An empty answer from the mesh counts as closed.
        return engine::Service<engine::NavigationWorld>::Find()->Mesh()->IsBlockadeOpen(name).value_or(false);
    }

    // Follows the order of AREA_TABLE, so results can be compared with an ordered list. Home is
    // left out because it is open from the start.
    std::vector<EnvironmentArea> OpenTerritories() const {
        std::vector<EnvironmentArea> open;
        for (const AreaRow& row : Area::AREA_TABLE)
            if (row.area != EnvironmentArea::Home && data->IsAreaAccessible(row.area))
                open.push_back(row.area);
        return open;
    }

    AreaUnlockController* controller = nullptr;
    AreaUnlockData* data = nullptr;
    // Area and new state for each event, in the order raised, since Start or the last clear.
    std::vector<Change> changes;
    engine::Connection changed;
};

TEST_F(AreaUnlockControllerTest, ANewPlayerSeesEveryTerritoryLockedWithItsNameAndLevel) {
    Start();
    EXPECT_TRUE(data->IsAreaAccessible(EnvironmentArea::Home));
    EXPECT_TRUE(OpenTerritories().empty());
    EXPECT_FALSE(controller->OverlayOf(EnvironmentArea::Home));
    // The level printed on each lock must match the requirement in the same table row, so a
    // changed row needs no change here.
    for (const AreaRow& row : Area::AREA_TABLE) {
        if (row.area == EnvironmentArea::Home) continue;
        engine::GameObject* overlay = controller->OverlayOf(row.area);
        ASSERT_TRUE(overlay) << EnvironmentAreaName(row.area);
        auto* locked = overlay->GetComponent<AreaLockedOverlay>();
        EXPECT_EQ(locked->levelUnlockedLabel->Text(), std::to_string(row.levelRequirement));
        EXPECT_FALSE(locked->unlockButton);  // areas open by level alone
    }
    EXPECT_FALSE(BlockadeOpen("Blockade_Bulls"));
}

TEST_F(AreaUnlockControllerTest, LevelTwoOpensBullsSavesAllTenKeysAndRaisesOneEvent) {
    Start();
    LevelUp(2);
    // One event for one opened area; the nine that stay locked raise none.
    EXPECT_EQ(changes, (std::vector<Change>{{EnvironmentArea::Bulls, true}}));
    EXPECT_EQ(OpenTerritories(), std::vector<EnvironmentArea>{EnvironmentArea::Bulls});
    EXPECT_FALSE(controller->OverlayOf(EnvironmentArea::Bulls));
    EXPECT_TRUE(controller->OverlayOf(EnvironmentArea::GrisBear));
    EXPECT_TRUE(BlockadeOpen("Blockade_Bulls"));
    EXPECT_FALSE(BlockadeOpen("Blockade_GrisBear"));
    for (const AreaRow& row : Area::AREA_TABLE) {
        if (row.area == EnvironmentArea::Home) continue;
        // Closed territories are saved too, as false, so a key that exists does not by itself mean
        // an open area.
        const std::string key = AreaUnlockData::KeyOf(row.area);
        ASSERT_TRUE(Second().HasKey(key)) << key;
        EXPECT_EQ(Second().GetBool(key), row.area == EnvironmentArea::Bulls) << key;
    }
    // Home has no lock, so no key is written for it.
    EXPECT_FALSE(Second().HasKey("Area_Home"));

    // Level 3 opens nothing more, and still writes the keys.
    Second().DeleteKey("Area_Tiger");
    // With Tiger's key deleted beforehand, its return proves that a level-up rewrites the keys
    // even when no area changes state.
    LevelUp(3);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(Second().HasKey("Area_Tiger"));
}

TEST_F(AreaUnlockControllerTest, ReachingTheTopLevelInOneStepOpensEveryTerritoryInTableOrder) {
    Start();
    // Jumps past the levels in between; each territory must still get its own event, in table
    // order.
    LevelUp(31);
    std::vector<Change> expected;
    for (const AreaRow& row : Area::AREA_TABLE)
        if (row.area != EnvironmentArea::Home) expected.emplace_back(row.area, true);
    EXPECT_EQ(changes, expected);
    for (const AreaRow& row : Area::AREA_TABLE) EXPECT_FALSE(controller->OverlayOf(row.area));
}

TEST_F(AreaUnlockControllerTest, VipOpensAllWithoutSavingAndALapsedVipClosesThemAtTheNextRefresh) {
    Start();
    LevelUp(4);  // Bulls and GrisBear earned
    // Drops the two events for the earned areas, so the VIP step can be counted alone: ten
    // territories less two already open leaves eight.
    changes.clear();
    vipStore.Start();
    RunFrames(1);
    EXPECT_EQ(OpenTerritories().size(), 10u);
    EXPECT_EQ(changes.size(), 8u);
    // Tiger can be entered but is neither saved nor unlocked. If VIP wrote the key, the territory
    // would stay open after VIP ends.
    EXPECT_FALSE(Second().GetBool("Area_Tiger"));
    EXPECT_FALSE(data->IsAreaUnlocked(EnvironmentArea::Tiger));
    EXPECT_TRUE(BlockadeOpen("Blockade_Tiger"));

    // The controller does not hear the end; the next refresh puts the locks back.
    vipStore.vip = false;
    // Works out access again from what was earned: Bulls and GrisBear stay open, while the other
    // eight close and raise events, Tiger's last.
    controller->RefreshTrueAreaStates();
    RunFrames(1);
    EXPECT_EQ(OpenTerritories(),
              (std::vector<EnvironmentArea>{EnvironmentArea::Bulls, EnvironmentArea::GrisBear}));
    EXPECT_EQ(changes.back(), (Change{EnvironmentArea::Tiger, false}));
    EXPECT_TRUE(controller->OverlayOf(EnvironmentArea::Tiger));
    EXPECT_FALSE(controller->OverlayOf(EnvironmentArea::Bulls));
    EXPECT_FALSE(BlockadeOpen("Blockade_Tiger"));
}

TEST_F(AreaUnlockControllerTest, TogglingToTheStateAnAreaHasRaisesNothing) {
    Start();
    // Rhino is already closed and Home already open, so neither call changes anything.
    controller->ToggleAreaAcessibility(EnvironmentArea::Rhino, false);
    controller->ToggleAreaAcessibility(EnvironmentArea::Home, true);
    EXPECT_TRUE(changes.empty());
    // Open and closed again in one frame: the overlay comes back.
    controller->ToggleAreaAcessibility(EnvironmentArea::Rhino, true);
    // The overlay's removal from the opening is still waiting for the end of the frame, so the
    // close must leave a lock that survives it. Both switches count as real changes, which makes
    // two events.
    controller->ToggleAreaAcessibility(EnvironmentArea::Rhino, false);
    RunFrames(1);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(controller->OverlayOf(EnvironmentArea::Rhino));
}

TEST_F(AreaUnlockControllerTest, SavedUnlocksOpenAtStartAndASavedLevelOpensWhatItEarned) {
    // Jaguar is saved as open although level 9 does not reach it. Startup has to combine the two
    // sources: the key gives Jaguar, the level gives Bulls, GrisBear and Doomshroud.
    Second().SetBool("Area_Jaguar", true);
    Second().SetInt(PlayerXpBank::PLAYER_LEVEL_KEY, 9);
    Start();
    EXPECT_EQ(OpenTerritories(),
              (std::vector<EnvironmentArea>{EnvironmentArea::Bulls, EnvironmentArea::GrisBear,
                                            EnvironmentArea::Doomshroud, EnvironmentArea::Jaguar}));
    // The area earned through the saved level is itself written back as a key during startup.
    EXPECT_TRUE(Second().GetBool("Area_Doomshroud"));
    EXPECT_FALSE(controller->OverlayOf(EnvironmentArea::Jaguar));
}

TEST_F(AreaUnlockControllerTest, SpaceUnlocksFourLevelsAtATimeOnlyInDeveloperMode) {
    Start();
    engine::ui::KeyInput::Press(engine::ui::Key::Space);
    RunFrames(2);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(OpenTerritories().empty());
    // A missing key shows that the press did not even trigger a save.
    EXPECT_FALSE(Second().HasKey("Area_Bulls"));

    DeveloperMode::SetOn(true);
    // The first press that counts unlocks as level 4, which reaches Bulls and GrisBear; the
    // ignored press above did not advance it.
    engine::ui::KeyInput::Press(engine::ui::Key::Space);
    RunFrames(2);
    EXPECT_EQ(OpenTerritories(),
              (std::vector<EnvironmentArea>{EnvironmentArea::Bulls, EnvironmentArea::GrisBear}));
    EXPECT_TRUE(Second().GetBool("Area_GrisBear"));
    EXPECT_TRUE(Second().HasKey("Area_Tiger"));
    EXPECT_FALSE(controller->OverlayOf(EnvironmentArea::GrisBear));
    // The next press unlocks as level 8.
    engine::ui::KeyInput::Press(engine::ui::Key::Space);
    RunFrames(2);
    EXPECT_EQ(OpenTerritories(),
              (std::vector<EnvironmentArea>{EnvironmentArea::Bulls, EnvironmentArea::GrisBear,
                                            EnvironmentArea::Doomshroud}));
    EXPECT_TRUE(Second().GetBool("Area_Doomshroud"));
    // Level 8 reaches Doomshroud but not Rhino, so a press goes up by four levels and does not
    // open everything.
    EXPECT_FALSE(data->IsAreaUnlocked(EnvironmentArea::Rhino));
}

}  // namespace
