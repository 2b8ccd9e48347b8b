/*
 * Checks how damage, heals and messages become floating entries on one label, and when a blow is
 * added to an existing entry instead of starting its own. The tests spawn numbers, let time pass,
 * and compare the formatted entries and their colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "ui/widgets/FloatingDamageOverlay.h"

namespace Kestrune {
namespace {

class FloatingDamageOverlayTest : public test::EngineFixture {
protected:
    FloatingDamageOverlayTest() {
        engine::GameObject* object = Create("FloatingDamageOverlay");
        label = object->AddComponent<engine::ui::Label>();
        object->AddComponent<engine::ui::FloatingText>();
        overlay = object->AddComponent<FloatingDamageOverlay>();
        RunFrames(1);
    }

    // Formats the live entries in the order the floating text holds them, which the tests show to
    // be oldest first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& entry : overlay->ht->Entries())
            texts.push_back(engine::ui::FloatingText::Format(entry));
        return texts;
    }

    engine::ui::Label* label = nullptr;
    FloatingDamageOverlay* overlay = nullptr;
};

TEST_F(FloatingDamageOverlayTest, BlowsWithinASecondAddUpAndALaterBlowStartsAnew) {
    overlay->SpawnDamage(-12);
    RunFor(0.5);
    overlay->SpawnDamage(-8);
    EXPECT_EQ(Shown(), std::vector<std::string>{"-20"});
    EXPECT_EQ(label->Text(), "-20");

    RunFor(1.0);  // a second after the entry began, however recently it grew
    // The entry began 1.5 s ago but last grew 1.0 s ago.
    overlay->SpawnDamage(-8);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-20", "-8"}));
}

TEST_F(FloatingDamageOverlayTest, TheMergeWindowCountsRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    overlay->SpawnDamage(-5);
    // The game clock stands still here, so a window counted in game time would still be open and
    // give a single "-10".
    RunFor(1.1);
    overlay->SpawnDamage(-5);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-5", "-5"}));
}

TEST_F(FloatingDamageOverlayTest, AHealNeverMergesAndNumbersOfTheOtherSignStandApart) {
    overlay->SpawnHeal(25);
    overlay->SpawnHeal(25);
    overlay->SpawnDamage(-3);
    overlay->SpawnDamage(4.6f);  // a positive number shows its sign, rounded
    overlay->SpawnDamage(0);     // nothing to show
    overlay->SpawnDamage(-2);    // joins the -3: the newest negative entry, still young
    // The -3 became -5 in its own place, so it still stands ahead of the "+5" that was spawned
    // after it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"+25", "+25", "-5", "+5"}));
    EXPECT_EQ(overlay->ht->Entries()[0].color, FloatingDamageOverlay::HEAL_COLOUR);
    EXPECT_EQ(overlay->ht->Entries()[2].color, FloatingDamageOverlay::DAMAGE_COLOUR);
}

TEST_F(FloatingDamageOverlayTest, MessagesKeepTheirColourAndEveryEntryFadesAfterItsLifetime) {
    overlay->SpawnMessage("Shielded!", engine::Color{0, 0, 1, 1});
    EXPECT_EQ(Shown(), std::vector<std::string>{"Shielded!"});
    EXPECT_EQ(overlay->ht->Entries()[0].color, (engine::Color{0, 0, 1, 1}));
    // The extra 0.05 s carries the frames just past the lifetime, after which both the entry list
    // and the label's text must be empty.
    RunFor(overlay->ht->lifetime + 0.05);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(label->Text(), "");
}

}  // namespace
}  // namespace Kestrune
