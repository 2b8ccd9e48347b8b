/*
 * Turns a level change into filled labels and an armed flag, which the next cutscene end uses up
 * to start the effects, the sound and the delayed show. Hiding removes the effects and, if the
 * feedback asker says it is due, leads into its question, which waits for the chest when the panel
 * closed to open one. The end of the question hides the panel again. The cutscene notice is
 * subscribed to once in OnBegin, so it has to be set before then.
 */
#include "wolves/levels/PlayerLevelUpPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISounds.h"
#include "wolves/levels/IFeedbackAsker.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

void PlayerLevelUpPanel::OnCreate() {
    // The press is only passed on as an event; nothing here hides the panel.
    if (engine::ui::Button* button = okButton.Get())
        button->onClick.Add({this, "RaiseOkButtonPressed"}, [this] { OnOkButtonPressed.Raise(); });
}

void PlayerLevelUpPanel::OnBegin() {
    PopupWindow::OnBegin();
    oversightModel = IOversightHub::Find(Owner().OwnerEngine());
    IOversightHub* hub = oversightModel.Get();
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    if (!bank) {
        engine::Log::Error("PlayerLevelUpPanel on '" + Owner().Path() + "' finds no player-model hub");
        return;
    }
    levelChanged_ = bank->PlayerLevelChanged.Subscribe([this](PlayerXpBank&, const IntIdEventArgs& args) {
        OnPlayerLevelUp(args.ID);
        // Without a cutscene notice nothing else would use up the flag, so the sequence starts
        // right after the labels are filled.
        if (!cutsceneEnded) StartSequenceIfLeveledUp();
    });
    if (cutsceneEnded) cutsceneEnded_ = cutsceneEnded->Subscribe([this] { StartSequenceIfLeveledUp(); });
}

void PlayerLevelUpPanel::OnPlayerLevelUp(int newLevel) {
    // Levels count from 1 and the reward index from 0, so reaching level 5 passes index 4.
    const int index = newLevel - 1;
    if (engine::ui::Label* label = playerLevel.Get())
        label->SetText(engine::i18n::Localization::Shared().Render(
            "LevelRewardX", {engine::i18n::NamedParameter{"LEVEL", std::to_string(newLevel)}}));
    if (engine::ui::Label* label = levelNumLabel.Get()) label->SetText(std::to_string(newLevel));
    if (engine::ui::Label* label = goldAdded.Get())
        label->SetText("+ " +
                       std::to_string(DifficultyCurves::At(DifficultyCurves::PlayerLevelGoldRewards, index)));
    if (engine::ui::Label* label = gemsAdded.Get())
        label->SetText("+ " +
                       std::to_string(DifficultyCurves::At(DifficultyCurves::PlayerLevelGemRewards, index)));
    if (refreshQuestChestSlider) refreshQuestChestSlider();
    leveledUpSinceLastShownPanel = true;
}

void PlayerLevelUpPanel::StartSequenceIfLeveledUp() {
    if (!leveledUpSinceLastShownPanel) return;
    leveledUpSinceLastShownPanel = false;
    StartSequence();
}

void PlayerLevelUpPanel::StartSequence() {
    // The slots are about to be overwritten, which would lose the references to effects still
    // running.
    DestroyEffects();
    engine::GameObject* spawnAt = particleEffectSpawnPos.Get();
    const std::string* names[2] = {&burstParticleEffect, &sustainParticleEffect};
    for (std::size_t i = 0; i < 2; ++i)
        if (!names[i]->empty()) currentParticleEffects[i] = engine::Prefabs::Instantiate(*names[i], spawnAt);
    UISounds::PlayLevelUp();
    // A second start within the delay restarts the wait instead of leaving two pending shows.
    StopRoutine(show_);
    show_ = StartRoutine(ShowAfterDelay());
}

engine::Routine PlayerLevelUpPanel::ShowAfterDelay() {
    co_await engine::WaitSeconds(SHOW_DELAY);
    Show();
}

void PlayerLevelUpPanel::OpenProgressChest() {
    // Set around Hide() so that HideChildren can tell leaving for the chest from a plain close.
    // The event goes out after Hide(), so a wait for the chest's end is already in place when
    // listeners hear of the opening.
    openingProgressChest = true;
    Hide();
    OpenProgressChestEvent.Raise();
    openingProgressChest = false;
}

void PlayerLevelUpPanel::HideChildren() {
    DestroyEffects();
    if (IFeedbackAsker::Current().DisplayFeedbackDialog()) {
        if (openingProgressChest && chestOpeningFinished) {
            chestOpened_ = chestOpeningFinished->Subscribe([this] { AskForFeedback(); });
        } else {
            AskForFeedback();
        }
    }
    PopupWindow::HideChildren();
}

void PlayerLevelUpPanel::AskForFeedback() {
    // Drops the chest subscription, so a later chest opening does not ask again.
    chestOpened_.Disconnect();
    StartRoutine(AskForFeedbackCoroutine());
}

engine::Routine PlayerLevelUpPanel::AskForFeedbackCoroutine() {
    co_await engine::WaitSeconds(FEEDBACK_DELAY);
    IFeedbackAsker& asker = IFeedbackAsker::Current();
    // Subscribed before asking, because the fallback asker raises its finish notice inside
    // AskForFeedback().
    feedbackFinished_ = asker.FeedbackFinishedSink().Subscribe([this] {
        feedbackFinished_.Disconnect();
        MoveInMainUI();
    });
    asker.AskForFeedback();
}

void PlayerLevelUpPanel::MoveInMainUI() {
    // Already hidden: only the hide notice goes out, and the feedback question is not asked again.
    Hide();
}

void PlayerLevelUpPanel::DestroyEffects() {
    for (auto& effect : currentParticleEffects) {
        if (engine::GameObject* object = effect.Get()) object->OwnerEngine().Destroy(object);
        // Emptied after the destroy, so a further call finds nothing left to destroy.
        effect.Reset();
    }
}

}  // namespace Kestrune
