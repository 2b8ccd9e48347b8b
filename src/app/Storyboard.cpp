/*
 * Plays the intro story at scene start, or steps aside when the saved marks say it was seen.
 * OnBegin reads those marks and the saved stage, and if the story is due, hooks EndStory to the
 * cutscene player and starts it. EndStory saves the progress, asks for the "Start" scene and
 * removes the component.
 */
#include "app/Storyboard.h"

#include "app/MainTutorialStage.h"
#include "app/TransDDOL.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/audio/AudioSource.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "tutorial/cutscenes/CutsceneController.h"

namespace Kestrune {

using Stage = MainTutorialStage;

void Storyboard::StopStoryAudio() {
    auto* sound = engine::Service<SoundManager>::Find();
    if (!sound) return;
    sound->StopMusic();
    sound->StopSound(sound->story, sound->SfxSource());
}

void Storyboard::OnBegin() {
    if (!storyBoardUIObject.empty())
        currentStoryBoardUI = engine::Prefabs::Instantiate(storyBoardUIObject, cutsceneUIRoot.Get());
    auto& plain = platform::Prefs::Plain();
    if (platform::ArrayPrefs::GetBool(Stage::STORY_COMPLETE_KEY)) {
        StopStoryAudio();
        if (auto* sound = engine::Service<SoundManager>::Find()) sound->PlayMainSceneMusic();
        if (engine::GameObject* ui = currentStoryBoardUI.Get()) engine::Engine::Get().Destroy(ui);
        engine::Engine::Get().Destroy(this);
        return;
    }
    // Started but not complete means the last run was interrupted. The complete mark has to be
    // tested first, because EndStory leaves the started mark set. When the save is wiped, nothing
    // more is done here.
    if (platform::ArrayPrefs::GetBool(Stage::STORY_DIRTY_KEY) &&
        Stage::WipeUnlessPurchased("the intro story was left unfinished"))
        return;
    // A save without a stage is a new player's: it becomes STORY and so passes the test below,
    // while a save at TUTORIAL stops there.
    if (!plain.HasKey(Stage::MODE_KEY)) {
        if (auto* sound = engine::Service<SoundManager>::Find()) sound->StopMusic();
        plain.SetString(Stage::MODE_KEY, Stage::STORY);
    }
    if (plain.GetString(Stage::MODE_KEY) != Stage::STORY) return;
    CutsceneController* intro = engine::Service<CutsceneController>::Find();
    if (!intro) {
        engine::Log::Error("No cutscene player for the intro story");
        return;
    }
    // Marked only once the intro really starts, so a save past the story is never wiped for it.
    platform::ArrayPrefs::SetBool(Stage::STORY_DIRTY_KEY, true);
    if (auto* sound = engine::Service<SoundManager>::Find()) sound->StopMusic();
    // Subscribed before the start, so an end raised during StartStoryboard is not missed.
    introEnded_ = intro->CutsceneEnded.Subscribe([this] { EndStory(); });
    intro->StartStoryboard();
    StoryboardStarted.Raise();
}

void Storyboard::EndStory() {
    introEnded_.Disconnect();
    // Stage and complete mark are saved before the load is requested, so the next scene already
    // finds them.
    platform::Prefs::Plain().SetString(Stage::MODE_KEY, Stage::TUTORIAL);
    platform::ArrayPrefs::SetBool(Stage::STORY_COMPLETE_KEY, true);
    if (TransDDOL* loader = TransDDOL::Instance())
        loader->LoadStartScene();
    else
        engine::Log::Error("No scene loader to load \"Start\" with after the intro story");
    if (engine::GameObject* ui = currentStoryBoardUI.Get()) engine::Engine::Get().Destroy(ui);
    StopStoryAudio();
    if (OnStoryboardFinished) OnStoryboardFinished();
    engine::Engine::Get().Destroy(this);
}

}  // namespace Kestrune
