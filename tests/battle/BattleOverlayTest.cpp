/*
 * Runs a wolf together with a real overlay, health bar and floating text, and checks what is
 * displayed as its health changes. The fixture connects the parts once, and each test then
 * damages, heals or poisons the wolf and reads the texts, the bar's target or the log. The wolf
 * has 30 health, so that three poison ticks of 10 kill it exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleEntityOverlay.h"
#include "battle/BattleMovement.h"
#include "battle/BattleWolfController.h"
#include "battle/PoisonParticles.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/FloatingDamageOverlay.h"

namespace Kestrune {
namespace {

// A combatant with its overlay and floating text, as the overlay manager hands them over.
class BattleOverlayTest : public test::EngineFixture {
protected:
    BattleOverlayTest() {
        engine::GameObject* body = Create("Wolf");
        engine::GameObject* overlayObject = Create("Overlay");
        engine::GameObject* text = Create("FloatingDamageOverlay");
        Build([&] {
            body->AddComponent<engine::Animator>("Wolf");
            body->AddComponent<BattleMovement>();
            wolf = body->AddComponent<BattleWolfController>();
            engine::GameObject* bar = Create("Health", overlayObject);
            // The slider goes onto the bar's object before the BarDisplay that is added to the
            // same object below.
            bar->AddComponent<engine::ui::Slider>();
            overlay = overlayObject->AddComponent<BattleEntityOverlay>();
            overlay->HealthBar = bar->AddComponent<BarDisplay>();
            text->AddComponent<engine::ui::Label>();
            floating = text->AddComponent<engine::ui::FloatingText>();
            text->AddComponent<FloatingDamageOverlay>();
        });
        // The data is handed over before the overlays, in the same order as for other spawned
        // combatants.
        wolf->SetBattleEntityData(std::make_shared<BattleEntityData>(
            Attributes(30, 10, 10, 10), AbilitySet({Abilities::Poison}, std::vector<int>{1, 1, 0, 0}, 1)));
        wolf->InitializeOverlays(overlay, text->GetComponent<FloatingDamageOverlay>());
        RunFrames(1);
    }

    // Formats the entries in their stored order, so tests compare the displayed texts and their
    // sequence together.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& entry : floating->Entries())
            texts.push_back(engine::ui::FloatingText::Format(entry));
        return texts;
    }

    BattleWolfController* wolf = nullptr;
    BattleEntityOverlay* overlay = nullptr;
    engine::ui::FloatingText* floating = nullptr;
};

// Blows of 12 and 8, 0.3 seconds apart, merge into a single -20, while the heal gets an entry of
// its own. The bar aims for (30 - 20 + 5) / 30, which is half. Its target is checked rather than
// its present fill, so no time has to pass.
TEST_F(BattleOverlayTest, QuickBlowsOnACombatantShowAsOneSumAndAHealStandsApart) {
    wolf->ApplyDamage(12);
    RunFor(0.3);
    wolf->ApplyDamage(8);
    wolf->ApplyHealing(5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-20", "+5"}));
    EXPECT_FLOAT_EQ(overlay->HealthBar->TargetFraction(), 15.0f / 30.0f);
}

// Ticks fall at 4, 8 and 12 seconds. At 11.9 the wolf has 10 left, and the third tick brings it to
// exactly 0, which already counts as dead. The poison was set for five ticks but stops at three.
TEST_F(BattleOverlayTest, ACombatantKilledByTheThirdPoisonTickTakesNoFourth) {
    auto poison = std::make_shared<PoisonParticles>(*wolf);
    poison->StartPoison({10, 10}, 4, 5);
    wolf->SetPoison(poison);
    RunFor(11.9);
    EXPECT_EQ(wolf->CurrentHealth(), 10);  // two ticks
    RunFor(0.2);
    EXPECT_EQ(wolf->CurrentHealth(), 0);
    EXPECT_TRUE(wolf->Dead());
    EXPECT_FALSE(wolf->HasPoison());
    RunFor(10);  // the body has gone meanwhile; the poison never ticked again
    // The test's own shared pointer keeps the poison readable after the wolf has let go of it and
    // the body has been destroyed.
    EXPECT_EQ(poison->currentInterval, 3);
    EXPECT_FALSE(poison->Running());
}

TEST_F(BattleOverlayTest, AnOverlayWithoutAHealthBarSaysSoAndTheBattleGoesOn) {
    // Taken away after the overlays were connected. The next blow must log the problem and still
    // be applied, 30 - 5 = 25, instead of failing on the null bar.
    overlay->HealthBar = nullptr;
    wolf->ApplyDamage(5);
    EXPECT_EQ(wolf->CurrentHealth(), 25);
    EXPECT_TRUE(log.Has("HEALTH BAR MISSING!"));
}

}  // namespace
}  // namespace Kestrune
