/*
 * Decides at start whether the intro story plays, and carries the player's saved stage from story
 * to tutorial. StartState deals with an unfinished tutorial, then CheckStoryBoard either plays the
 * cutscene or passes to Normal. The end of the cutscene saves the tutorial stage and loads the
 * start scene. The tutorial itself begins in OnEnd, when this state is left with that stage saved.
 */
#include "app/StoryBoardState.h"

#include "app/MainTutorialStage.h"
#include "app/OversightModel.h"
#include "app/StateMachine.h"
#include "app/TransDDOL.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"

namespace Kestrune {

using Stage = MainTutorialStage;

// Null when there is no holder, so each caller tests the result.
TutorialEvent* StoryBoardState::MainTutorial() const {
    TutorialEventHolder* holder = tutorialHolder.Get();
    return holder ? holder->GetTutorialEvent(Stage::MAIN_TUTORIAL) : nullptr;
}

void StoryBoardState::StartState(StateNames) {
    TutorialEvent* tutorial = MainTutorial();
    if (tutorial && !tutorial->IsComplete() && tutorial->IsDirty()) {
        // A true result ends the method at once, so none of the story marks below are written
        // after a wipe. Otherwise the player is promoted and the normal check goes on.
        if (Stage::WipeUnlessPurchased("the main tutorial was left unfinished")) return;
        PromoteKnownPlayer();
    }
    CheckStoryBoard();
}

void StoryBoardState::CheckStoryBoard() {
    auto& plain = platform::Prefs::Plain();
    storyboardCompleted = platform::ArrayPrefs::GetBool(Stage::STORY_COMPLETE_KEY);
    // Earlier builds kept no stage but marked the story complete at every start: their players are
    // past the story and the tutorial.
    if (!plain.HasKey(Stage::MODE_KEY) && storyboardCompleted) {
        engine::Log::Info("A save of an earlier build boots as a known player");
        PromoteKnownPlayer();
    }
    // Marked as begun but not complete means an earlier run of the story was cut short. A
    // promotion just above has set storyboardCompleted, so this is skipped then.
    if (!storyboardCompleted && platform::ArrayPrefs::GetBool(Stage::STORY_DIRTY_KEY)) {
        if (Stage::WipeUnlessPurchased("the intro story was left unfinished")) return;
        PromoteKnownPlayer();
    }
    // Any saved stage but the story goes straight on; no stage, or the story stage, plays the
    // intro. PassToNormal runs OnEnd before it returns, and that is where a player at the tutorial
    // stage gets the tutorial started.
    if (plain.HasKey(Stage::MODE_KEY) && plain.GetString(Stage::MODE_KEY) != Stage::STORY) {
        PassToNormal();
        return;
    }
    // Only here: a save past the story never carries the mark, so it is never wiped for it.
    platform::ArrayPrefs::SetBool(Stage::STORY_DIRTY_KEY, true);
    // Saved before playback, like the mark above, so the next start can recognize an interrupted
    // story.
    plain.SetString(Stage::MODE_KEY, Stage::STORY);
    if (auto* sound = engine::Service<SoundManager>::Find())
        sound->PlayStoryMusic();
    else
        engine::Log::Warning("No sound service: the intro story plays without its music");
    CutsceneController* intro = engine::Service<CutsceneController>::Find();
    if (!intro) {
        engine::Log::Error("No cutscene player for the intro story; it is taken as seen");
        FinishStoryBoard();
        return;
    }
    // Subscribed before playback starts, so that even an immediate end is noticed.
    introEnded_ = intro->CutsceneEnded.Subscribe([this] { FinishStoryBoard(); });
    intro->StartStoryboard();
    StoryboardStarted.Raise();
}

void StoryBoardState::FinishStoryBoard() {
    // Disconnected first, so a second end signal cannot repeat the steps below.
    introEnded_.Disconnect();
    // The stage is saved before the scene load is requested, so the next CheckStoryBoard finds it
    // and passes on to Normal instead of replaying the intro.
    platform::Prefs::Plain().SetString(Stage::MODE_KEY, Stage::TUTORIAL);
    storyboardCompleted = true;
    platform::ArrayPrefs::SetBool(Stage::STORY_COMPLETE_KEY, true);
    if (TransDDOL* loader = TransDDOL::Instance())
        loader->LoadStartScene();
    else
        engine::Log::Error("No scene loader to load \"Start\" with after the intro story");
    if (engine::GameObject* ui = storyBoardUIObject.Get()) engine::Engine::Get().Destroy(ui);
    StoryboardFinished.Raise();
}

void StoryBoardState::PassToNormal() {
    if (StateMachine* machine = sM.Get()) machine->GoToState(StateNames::Normal);
}

void StoryBoardState::PromoteKnownPlayer() {
    Stage::MarkKnownPlayer();
    storyboardCompleted = true;
    // Completing the tutorial here also keeps OnEnd from starting it when this state is left.
    if (TutorialEvent* tutorial = MainTutorial(); tutorial && !tutorial->IsComplete())
        tutorial->SetIsComplete(true);
    Stage::AddBaseAbilityCards(OversightModel::Instance());
}

void StoryBoardState::OnEnd() {
    storyboardCompleted = true;
    TutorialEvent* tutorial = MainTutorial();
    // Only the tutorial stage plays it: a wiped save has no stage, a known player is past it.
    if (!tutorial || tutorial->IsComplete() ||
        platform::Prefs::Plain().GetString(Stage::MODE_KEY) != Stage::TUTORIAL)
        return;
    // Subscribed before the start: a tutorial without lessons completes inside it.
    tutorialCompleted_ = tutorial->EventCompleted.Subscribe([this](TutorialEvent&) {
        // Works once: the subscription is dropped before the cards are added.
        tutorialCompleted_.Disconnect();
        Stage::AddBaseAbilityCards(OversightModel::Instance());
    });
    if (TutorialEventHolder* holder = tutorialHolder.Get()) holder->StartEvent(Stage::MAIN_TUTORIAL);
}

}  // namespace Kestrune
