#include <gtest/gtest.h>

#include "BootFixture.h"
#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "ui/EnergyRefillPopup.h"
#include "wolves/CharacterEntity.h"
#include "wolves/CharacterManager.h"
#include "wolves/EnergyContainer.h"
#include "wolves/SupplyAssets.h"
#include "wolves/SupplyContainer.h"

namespace {

using namespace Kestrune;

class OversightModelSceneTest : public test::BootFixture {
protected:
    OversightModelSceneTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~OversightModelSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
};

TEST_F(OversightModelSceneTest, MainSceneOwnsTheHubAndTheCurrenciesWithMidnightSelected) {
    engine.LoadScene("MainScene");
    RunFrames(2);
    OversightModel* hub = OversightModel::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->SelectedWolf, nullptr);
    EXPECT_EQ(hub->SelectedWolf->name(), "Midnight");
    ASSERT_NE(SupplyContainer::Instance(), nullptr);
    EXPECT_EQ(SupplyAssets::Gold().Amount(), SupplyContainer::GOLD_STARTING_AMOUNT);
}

TEST_F(OversightModelSceneTest, UnpaidHuntOpensTheSceneRefillOffer) {
    engine.LoadScene("MainScene");
    RunFrames(2);
    auto* energy = engine.FindObjectOfType<EnergyContainer>();
    ASSERT_NE(energy, nullptr);
    energy->Energy->SetAmount(5);
    EXPECT_FALSE(energy->UseEnergy(20));
    auto* popup = engine.FindObjectOfType<EnergyRefillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->Owner().transform.Parent()->Owner().Name(), "UI Root");
}

}  // namespace
