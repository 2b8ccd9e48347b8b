/*
 * Checks that the wolf info panel shows the numbers of the wolf it was last given, and that
 * dragging a widget holds the overhead camera. The fixture builds a panel with three attribute
 * labels, and the tests read the label text directly. Level-ups animate the numbers over time, so
 * the panel tests run on for 1.5 seconds to let a leftover animation reveal itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/camera/TouchCamera.h"
#include "engine/ui/Label.h"
#include "habitats/AttributeDisplay.h"
#include "habitats/CharacterInfoDisplay.h"
#include "habitats/DisableMTCamera.h"
#include "support/EngineFixture.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

class WolfInfoTest : public ::test::EngineFixture {
protected:
    WolfInfoTest() {
        Build([&] {
            engine::GameObject* panel = Create("Info");
            info = panel->AddComponent<CharacterInfoDisplay>();
            info->health = Attribute(panel, "Health");
            info->attack = Attribute(panel, "Attack");
            info->speed = Attribute(panel, "Speed");
        });
        RunFrames(1);
    }
    // The label is a child object of its own, and Shown reads its text back.
    AttributeDisplay* Attribute(engine::GameObject* parent, const char* name) {
        engine::GameObject* object = Create(name, parent);
        auto* display = object->AddComponent<AttributeDisplay>();
        display->attributeValue = Create("Value", object)->AddComponent<engine::ui::Label>();
        return display;
    }
    // The numbers are passed in directly, so the expected texts are known exactly.
    static std::shared_ptr<CharacterEntity> Wolf(int health, int attack, int speed) {
        return CharacterManager::CreateCharacter(0, 0, 0, Personality::Alpha, "Wolf", health, attack, speed,
                                                 10, 0, 0, 0, std::nullopt);
    }
    std::string Shown(const engine::Ref<AttributeDisplay>& display) const {
        return display->attributeValue->Text();
    }

    CharacterInfoDisplay* info = nullptr;
};

TEST_F(WolfInfoTest, ASecondWolfShowsItsOwnNumbersRightAfterTheFirstLevelledUp) {
    auto first = Wolf(40, 20, 10);
    auto second = Wolf(70, 35, 25);
    info->SetDisplayedCharacter(first);
    first->SetHealth(52);
    first->ProcessLevelUp(false, false);  // the count towards 52 starts
    // Three frames leave the count unfinished, so the switch to the second wolf happens in the
    // middle of it.
    RunFrames(3);
    info->SetDisplayedCharacter(second);
    // Checked before another frame runs: the new wolf's number must appear at once, not count up
    // from the first wolf's.
    EXPECT_EQ(Shown(info->health), "70");
    RunFor(1.5);
    EXPECT_EQ(Shown(info->health), "70");
    EXPECT_EQ(Shown(info->speed), "25");

    // Switching the panel off and on must not revive the old count or lose the shown wolf.
    info->Owner().SetActive(false);
    info->Owner().SetActive(true);
    RunFor(1.5);
    EXPECT_EQ(Shown(info->health), "70");
    EXPECT_EQ(Shown(info->attack), "35");

    first->ProcessLevelUp(false, false);  // the first wolf is no longer listened to
    RunFor(1.5);
    EXPECT_EQ(Shown(info->health), "70");
}

TEST_F(WolfInfoTest, DraggingAWidgetHoldsTheOverheadCamera) {
    engine::TouchCamera* overhead = nullptr;
    DisableMTCamera* widget = nullptr;
    Build([&] {
        engine::GameObject* cam = Create("MainCamera");
        // The widget is given no camera reference; the tag marks this object as the main camera.
        cam->SetTag("MainCamera");
        overhead = cam->AddComponent<engine::TouchCamera>();
        widget = Create("Slider")->AddComponent<DisableMTCamera>();
    });
    RunFrames(1);
    widget->OnDragStart({});
    EXPECT_FALSE(overhead->Enabled());
    widget->OnDragEnd({});
    EXPECT_TRUE(overhead->Enabled());
}

}  // namespace
}  // namespace Kestrune
