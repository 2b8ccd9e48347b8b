#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/ClickList.h"
#include "ui/framework/UIParent.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
class TweenPosition;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class BarDisplay;
class DynamicLocalizedUILabel;

// The post-battle and post-hunt reward screen: heading, the meat with its VIP doubling, the battle chest
// bar with the chest that flies out of it, the collect, continue and become-VIP buttons and the
// no-free-slot dialog. Everything starts moved out; the sequence brings in what it calls for.
class RewardScreenUI : public UIParent {
public:
    engine::Ref<engine::GameObject> rewardScreenParent;
    engine::Ref<DynamicLocalizedUILabel> headingLabel;
    engine::Ref<engine::GameObject> meatSpriteT, meatParent, secondMeatSprite;
    engine::Ref<engine::ui::Label> rewardAmountLabel;
    engine::Ref<engine::GameObject> vipBonusLabel;
    float doubleRewardDur = 1.0f;
    engine::Ref<engine::ui::Sprite> chestEmptySprite;
    engine::Ref<BarDisplay> chestBar;
    engine::Ref<engine::ui::TweenPosition> chestIconT;
    engine::Ref<engine::GameObject> chestParent, RewardsParent, glow;
    engine::Ref<engine::GameObject> collectButton, continueButton, BecomeVIPParent, NoSlotsDialog;
    // The won chest's model template (a prefab name), set by the controller and cleared once used.
    std::string wonChestTemplate;

    engine::ui::ClickList ContinueButtonPressed, CollectButtonPressed, BecomeVIPButtonPressed,
        ChestRewardSpawned, NoFreeSlotButtonPressed;

    engine::GameObject* SpawnedChest() const { return spawnedChest_.Get(); }

    void OnBegin() override;
    void ShowChildren() override;

    void ShowVipShop();
    void OnMeatRewardPoppedIn() { ToggleCollectButton(true); }
    void ToggleCollectButton(bool on) { Toggle(collectButton.Get(), on); }
    void ToggleContinueButton(bool on) { Toggle(continueButton.Get(), on); }
    void ToggleMeatReward(bool on) { Toggle(meatSpriteT.Get(), on); }
    void ToggleBecomeVIP(bool on) { Toggle(BecomeVIPParent.Get(), on); }
    void ToggleNoFreeSlotDialog(bool on) { Toggle(NoSlotsDialog.Get(), on); }
    void ToggleChestBar(bool on);
    void ToggleGlow(bool on);
    void ToggleMeatParent(bool on) { Toggle(meatParent.Get(), on); }
    void SetRewardAmount(int amount);
    void SetChestBarValues(int current, int total, bool instant);
    void ShowBattleChestPogression(int currentBattleNum, int totalBatlesForChest);
    void PlayChestPopAnimation();
    void OnChestFlyAnimationFinished();
    void revertChestPosition();
    void DoubleRewardAmount(int numOfMeat);
    void InstantiateAppearEffect(const engine::Vector3& position);
    void DestroySpawnedChest();
    void Cleanup();

private:
    static void Toggle(engine::GameObject* widget, bool on);
    engine::Routine DoubleReward(int numOfMeat);
    engine::Routine ContinueAfter(double seconds);
    void FadeEmptyChest(float from, float to, float seconds);

    engine::Ref<engine::GameObject> spawnedChest_;
    engine::Connection barConnection_;
    engine::Vector3 chestIconStart_{0, 0, 0};
};

}  // namespace Kestrune
