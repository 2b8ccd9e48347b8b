/*
 * Decides at scene start whether the main tutorial still has to be played, and moves the saved
 * stage on when it completes. OnBegin either removes the object, completes the tutorial at once,
 * leaves after a wipe, or subscribes and waits. Both a normal completion and a forced one reach
 * ChangeToGameMode through the tutorial's EventCompleted, so the subscription must exist before
 * the tutorial ends.
 */
#include "app/MainSceneEventController.h"

#include "app/MainTutorialStage.h"
#include "app/OversightModel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/daily/DailyRewardTimer.h"

namespace Kestrune {

using Stage = MainTutorialStage;

void MainSceneEventController::OnBegin() {
    if (engine::GameObject* skip = tutorialSkipButton.Get()) skip->SetActive(false);
    auto& plain = platform::Prefs::Plain();
    // With no saved stage, the flag keeps the value it had before, which is false by default.
    if (plain.HasKey(Stage::MODE_KEY))
        canStartTutorialOnLoad = plain.GetString(Stage::MODE_KEY) == Stage::TUTORIAL;
    if (!canStartTutorialOnLoad) {
        RemoveSelf();
        return;
    }
    TutorialEventHolder* holder = eventHolder.Get();
    TutorialEvent* tutorial = holder ? holder->GetTutorialEvent(Stage::MAIN_TUTORIAL) : nullptr;
    if (!tutorial) {
        engine::Log::Error("The main scene's tutorial holder has no event \"tutorialmainscene\"");
        RemoveSelf();
        return;
    }
    auto& second = platform::Prefs::Second();
    if (tutorial->IsComplete() || second.GetBool(Stage::TUTORIAL_COMPLETE_KEY, false) ||
        platform::ArrayPrefs::GetBool(Stage::TUTORIAL_PARTIALLY_COMPLETE_KEY)) {
        CompleteAtOnce(*tutorial);
        return;
    }
    // Started in an earlier run and never finished.
    if (tutorial->IsDirty()) {
        // A refused wipe means the save must be kept, so the tutorial is completed instead of
        // replayed.
        if (!Stage::WipeUnlessPurchased("the main tutorial was left unfinished")) CompleteAtOnce(*tutorial);
        return;
    }
    if (!platform::ArrayPrefs::GetBool(Stage::PLAYER_NAME_SET_KEY)) {
        if (!Stage::WipeUnlessPurchased("the player reached the main tutorial without a name"))
            CompleteAtOnce(*tutorial);
        return;
    }
    completed_ =
        tutorial->EventCompleted.Subscribe([this](TutorialEvent& sender) { ChangeToGameMode(sender); });
    second.SetBool(Stage::TUTORIAL_DIRTY_KEY, true);
}

// Subscribing before ForceComplete lets a completion raised during that call reach
// ChangeToGameMode; disconnecting right after keeps a later one out. The base cards are added here
// because ChangeToGameMode adds none. RemoveSelf comes last, as it destroys the whole owning
// object.
void MainSceneEventController::CompleteAtOnce(TutorialEvent& tutorial) {
    completed_ =
        tutorial.EventCompleted.Subscribe([this](TutorialEvent& sender) { ChangeToGameMode(sender); });
    tutorial.ForceComplete();
    completed_.Disconnect();
    Stage::AddBaseAbilityCards(oversightModel.Get());
    RemoveSelf();
}

void MainSceneEventController::RemoveSelf() {
    if (engine::GameObject* skip = tutorialSkipButton.Get()) engine::Engine::Get().Destroy(skip);
    engine::Engine::Get().Destroy(&Owner());
}

void MainSceneEventController::ChangeToGameMode(TutorialEvent& sender) {
    // The stage and the completion flag are written before TutorialComplete is raised, so its
    // listeners already read the new values.
    platform::Prefs::Plain().SetString(Stage::MODE_KEY, Stage::GAME);
    platform::Prefs::Second().SetBool(Stage::TUTORIAL_COMPLETE_KEY, true);
    if (engine::GameObject* skip = tutorialSkipButton.Get()) engine::Engine::Get().Destroy(skip);
    if (DailyRewardTimer* timer = dailyRewardTimer.Get()) timer->SetFirstDropTime(sender);
    TutorialComplete.Raise(sender);
}

// This writes no stage itself and relies on the subscription made in OnBegin for that. The UI
// reset and the callback still run when no tutorial is found. The callback is tested first because
// calling an empty std::function throws.
void MainSceneEventController::SkipTutorial() {
    TutorialEventHolder* holder = eventHolder.Get();
    if (TutorialEvent* tutorial = holder ? holder->GetTutorialEvent(Stage::MAIN_TUTORIAL) : nullptr)
        tutorial->ForceComplete();
    if (engine::GameObject* skip = tutorialSkipButton.Get()) engine::Engine::Get().Destroy(skip);
    RepairScene();
    if (TutorialSkipped) TutorialSkipped();
}

void MainSceneEventController::RepairScene() {
    if (MainSceneUIManager* ui = mainUI.Get()) ui->ResetUI();
}

}  // namespace Kestrune
