/*
 * Carries out the reward sequence's requests as widget moves, tweens and events; the amounts and
 * counts are handed in. A won battle goes through ShowBattleChestPogression: a part-filled bar
 * leads to the continue button, a full one to the chest icon's flight, after which
 * OnChestFlyAnimationFinished creates the chest object and raises ChestRewardSpawned. A hunt's VIP
 * doubling runs as a routine that counts the amount up. Widgets are optional: a missing chest bar
 * or icon lets the next step run at once, so the chain is not left waiting.
 */
#include "progression/rewards/RewardScreenUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/BarDisplay.h"

namespace Kestrune {

// Without a UIFramework service the widget is simply switched on or off. Null is ignored, so
// callers pass a Ref's Get() unchecked.
void RewardScreenUI::Toggle(engine::GameObject* widget, bool on) {
    if (!widget) return;
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework) {
        widget->SetActive(on);
    } else if (on) {
        framework->MoveIn(widget);
    } else {
        framework->MoveOut(widget);
    }
}

void RewardScreenUI::OnBegin() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && rewardScreenParent)
        framework->MoveOutChildrenNoDelay(rewardScreenParent.Get());
    // The icon's resting place is taken before any flight moves it; revertChestPosition puts it
    // back there.
    if (engine::ui::TweenPosition* icon = chestIconT.Get()) {
        chestIconStart_ = icon->Owner().transform.LocalPosition();
        icon->from = chestIconStart_;
    }
}

void RewardScreenUI::ShowChildren() {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework || !rewardScreenParent) return;
    // A hide folds the parent itself away with the rest.
    rewardScreenParent->SetActive(true);
    // Parts that have their moment in the sequence and come in by their own toggles, handed to
    // MoveInChildren apart from the rest.
    UIFramework::ObjectList later;
    for (engine::GameObject* part : {meatParent.Get(), collectButton.Get(), continueButton.Get(), glow.Get(),
                                     NoSlotsDialog.Get(), BecomeVIPParent.Get(), vipBonusLabel.Get()})
        if (part) later.push_back(part);
    if (BarDisplay* bar = chestBar.Get()) later.push_back(&bar->Owner());
    movingChildrenRoutine =
        framework->MoveInChildren(rewardScreenParent.Get(), UIFramework::standardMoveInDelay, later);
}

void RewardScreenUI::ShowVipShop() {
    UISounds::PlayForwardButton();
    BecomeVIPButtonPressed.Invoke();
}

void RewardScreenUI::ToggleChestBar(bool on) {
    if (BarDisplay* bar = chestBar.Get()) Toggle(&bar->Owner(), on);
}

void RewardScreenUI::ToggleGlow(bool on) {
    if (engine::GameObject* light = glow.Get()) light->SetActive(on);
}

void RewardScreenUI::SetRewardAmount(int amount) {
    if (engine::ui::Label* label = rewardAmountLabel.Get()) label->SetText(std::to_string(amount));
}

void RewardScreenUI::SetChestBarValues(int current, int total, bool instant) {
    BarDisplay* bar = chestBar.Get();
    if (!bar) return;
    if (instant)
        bar->UpdateDisplayQuick(static_cast<float>(current), static_cast<float>(total));
    else
        bar->UpdateDisplay(static_cast<float>(current), static_cast<float>(total));
}

// With 1 win of 3 the bar moves to a third and the continue button follows a second later. At 3 of
// 3, or any count not below the total, the chest pops instead and no continue button is brought in
// here.
void RewardScreenUI::ShowBattleChestPogression(int currentBattleNum, int totalBatlesForChest) {
    SetChestBarValues(currentBattleNum, totalBatlesForChest, false);
    if (currentBattleNum < totalBatlesForChest) {
        StartRoutine(ContinueAfter(1.0));
        return;
    }
    BarDisplay* bar = chestBar.Get();
    if (!bar) {
        PlayChestPopAnimation();
        return;
    }
    barConnection_ = bar->BarUpdateComplete.Subscribe([this] {
        // Disconnected before the pop, because OnChestFlyAnimationFinished later animates this
        // same bar back to 0, and a live subscription could start a second chest.
        barConnection_.Disconnect();
        PlayChestPopAnimation();
    });
}

engine::Routine RewardScreenUI::ContinueAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    ToggleContinueButton(true);
}

void RewardScreenUI::FadeEmptyChest(float from, float to, float seconds) {
    engine::ui::Sprite* sprite = chestEmptySprite.Get();
    if (!sprite) return;
    auto* fade = sprite->Owner().GetComponent<engine::ui::TweenAlpha>();
    // With no tween on the sprite the fade becomes a jump to its final alpha.
    if (!fade) {
        sprite->SetAlpha(to);
        return;
    }
    fade->from = from;
    fade->to = to;
    fade->duration = seconds;
    fade->ResetToBeginning();
    fade->PlayForward();
}

// Flies the icon while the empty chest fades over the same duration. With no icon the finishing
// step runs directly, so ChestRewardSpawned is still raised.
void RewardScreenUI::PlayChestPopAnimation() {
    engine::ui::TweenPosition* icon = chestIconT.Get();
    if (!icon) {
        OnChestFlyAnimationFinished();
        return;
    }
    // revertChestPosition leaves the tween disabled after each flight, so it has to be enabled
    // again here.
    icon->SetEnabled(true);
    // Holds a Ref instead of this, so a finish that arrives after the screen is gone does nothing.
    icon->AddFinishedOnce([self = engine::Ref<RewardScreenUI>(this)] {
        if (RewardScreenUI* screen = self.Get()) screen->OnChestFlyAnimationFinished();
    });
    icon->ResetToBeginning();
    icon->PlayForward();
    FadeEmptyChest(1, 0, icon->duration);
}

void RewardScreenUI::OnChestFlyAnimationFinished() {
    if (engine::GameObject* spot = chestParent.Get()) {
        engine::GameObject* chest =
            wonChestTemplate.empty() ? nullptr : engine::Prefabs::Instantiate(wonChestTemplate, spot);
        // A kind without a model still gets something to fly into its slot.
        if (!chest) chest = engine::CreateObject("WonChest", spot);
        chest->transform.SetPosition(spot->transform.Position());
        chest->transform.SetRotation(spot->transform.Rotation());
        chest->transform.SetLocalScale(spot->transform.LocalScale());
        spawnedChest_ = chest;
    }
    // Cleared so that a later chest cannot pick up this one's model.
    wonChestTemplate.clear();
    ToggleGlow(true);
    revertChestPosition();
    // 0 of 1 empties the bar whatever the number of battles a chest needs.
    SetChestBarValues(0, 1, false);
    if (engine::GameObject* centre = RewardsParent.Get())
        InstantiateAppearEffect(centre->transform.Position());
    // Raised last, so handlers find SpawnedChest() set (given a chestParent) and the icon already
    // back in place.
    ChestRewardSpawned.Invoke();
}

void RewardScreenUI::revertChestPosition() {
    if (engine::ui::TweenPosition* icon = chestIconT.Get()) {
        icon->ResetToBeginning();
        icon->Owner().transform.SetLocalPosition(chestIconStart_);
        icon->SetEnabled(false);
    }
}

void RewardScreenUI::DoubleRewardAmount(int numOfMeat) {
    Toggle(vipBonusLabel.Get(), true);
    if (engine::GameObject* badge = vipBonusLabel.Get()) badge->transform.Rotate({0, 0, -360});
    Toggle(secondMeatSprite.Get(), true);
    if (engine::GameObject* second = secondMeatSprite.Get())
        InstantiateAppearEffect(second->transform.Position());
    StartRoutine(DoubleReward(numOfMeat));
}

// Counts up from half, as numOfMeat is the total after doubling. For 20 the base is 10, halfway
// shows 15 and the end 20. An odd 15 has base 7 and shows 10 halfway; the last step writes
// numOfMeat itself, so the rounding does not leave it at 14.
engine::Routine RewardScreenUI::DoubleReward(int numOfMeat) {
    const int base = numOfMeat / 2;
    float t = 0;
    while (t < 1) {
        // The floor keeps a zero duration from dividing by zero, and the cap makes t land on
        // exactly 1.
        t = std::min(1.0f, t + engine::Time::DeltaTime() / std::max(doubleRewardDur, 0.001f));
        SetRewardAmount(t >= 1 ? numOfMeat : base + static_cast<int>(static_cast<float>(base) * t));
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
}

void RewardScreenUI::InstantiateAppearEffect(const engine::Vector3&) {
    // The appear effect is only seen; a headless screen has nothing to draw.
}

void RewardScreenUI::DestroySpawnedChest() {
    if (engine::GameObject* chest = spawnedChest_.Get()) chest->OwnerEngine().Destroy(chest);
    spawnedChest_ = nullptr;
}

void RewardScreenUI::Cleanup() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && rewardScreenParent)
        framework->MoveOutChildren(rewardScreenParent.Get());
    if (engine::GameObject* second = secondMeatSprite.Get(); second && second->ActiveSelf())
        Toggle(second, false);
    // The fade starts from alpha 1, so an empty chest already faded out is left alone; otherwise
    // it would flash up again.
    if (engine::ui::Sprite* sprite = chestEmptySprite.Get();
        sprite && sprite->Owner().ActiveSelf() && sprite->Alpha() > 0)
        FadeEmptyChest(1, 0, 0.3f);
    ToggleGlow(false);
    // Only the reference is dropped and the chest object lives on. DestroySpawnedChest removes the
    // object, and can do so only before this point.
    spawnedChest_ = nullptr;
}

}  // namespace Kestrune
