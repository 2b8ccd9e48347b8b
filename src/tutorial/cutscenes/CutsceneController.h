#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/IntIdEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/cutscenes/Cutscene.h"

namespace engine {
class AudioListener;
class AudioSource;
class GameObject;
class PlayableDirector;
class Transform;
namespace ui {
class Sprite;
}
}  // namespace engine

namespace Kestrune {

class AreaUnlockController;
class DialogueUI;
class MainSceneUIManager;
class PlayerXpBank;
class StoryBoardUIManager;

// Plays the story's cutscenes on the director of its own object: the intro, and at most one before
// (shown with the quest log) and one after each player level. A cutscene hides the game behind a
// black fade, switches to the cutscene cameras, binds the timeline's track groups to a cast, props
// and sound objects built for it, mutes one-shot sounds, plays, and undoes all of it when the timeline
// runs out or skip is pressed, raising CutsceneEnded while the screen is black.
//
// One cutscene at a time: a request made while another plays (or is still ending) waits and plays
// after it, so every request is followed by exactly one CutsceneEnded (a request that plays nothing
// raises it 0.1 s later). Which level cutscene is still owed is saved in two plain-store integers.
class CutsceneController : public engine::Component {
public:
    static constexpr std::string_view SHOW_CUTSCENE_KEY = "ShowCutscene";
    static constexpr std::string_view IS_PRE_LEVEL_CUTSCENE_KEY = "IsPreLevelCutscene";
    static constexpr std::string_view DIALOGUE_PREFIX = "StoryDialogue_";
    static constexpr int CUTSCENE_LAYER = 18;
    static constexpr double EMPTY_SLOT_DELAY = 0.1;

    using CutsceneSlots = std::vector<std::shared_ptr<const Cutscene>>;  // null: an empty slot

    // Editor data.
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> cutsceneCamera;
    engine::Ref<engine::GameObject> cutsceneUICamera;
    std::vector<engine::Ref<engine::GameObject>> mainUI;  // hidden while a cutscene plays
    engine::Ref<StoryBoardUIManager> storyboardUIManager;
    CutsceneSlots preLevelCutscenes;
    CutsceneSlots postLevelCutscenes;
    std::shared_ptr<const Cutscene> storyboardCutscene;
    engine::Ref<engine::ui::Sprite> fadeSprite;
    float fadeDuration = 0.25f;
    float fadeDelay = 0.25f;
    engine::Ref<engine::GameObject> CutsceneCharacterSpawnPoint;
    engine::Ref<engine::GameObject> spawnedObjectsParent;
    engine::Ref<engine::GameObject> particleParent;
    engine::Ref<engine::GameObject> AudioSourcesParent;
    std::string audioSourceTemplate;  // a template with an animator and an audio source
    // The quest log's shown notice, set by the scene before the first frame; unset, no pre-level
    // cutscene is played by the quest log.
    engine::Sink<>* questLogShown = nullptr;

    // At the end of every played cutscene, and 0.1 s after a request that plays nothing.
    engine::Event<CutsceneController> CutsceneEnded;
    // False: level-ups start no cutscene (the console turns it off while it completes quests); their
    // CutsceneEnded still follows 0.1 s later.
    bool playCutsceneOnLevelUp = true;

    void InitialiseCutscene(int playerLevel, bool preLevelDialogue, bool updatePrefs, bool watchAllCutscenes);
    // The intro, with its logo and skip-button tracks.
    void StartStoryboard();
    void SkipCutscene();
    void WatchAllCutscenes(int start);
    void WatchNextCutscene();
    void LevelIncreased(const IntIdEventArgs& args);
    void QuestsOpened();
    // The level-up and quest-log triggers stop starting cutscenes (the console's "nostory").
    void UnsubscribeStoryTriggers();

    // Conversation hooks of the dialogue track.
    void ShowDialogue(int convoNum, bool unskippable, const std::vector<float>& skipTimes);
    void PauseCutscene(int convoNum);
    void HideDialogue(int convoNum);
    void DialogueFinished();

    // Fills every line's speaker and term for the current cutscene; a line whose cast id has no
    // speaker keeps none (the asset reader refuses such lines).
    void FetchDialogue();

    engine::GameObject* CreateCutsceneCharacter(int charIndexInScene);
    engine::GameObject* CreateRandomCutsceneCharacter();

    // What is playing: none while idle (the 0.1 s of an empty slot included).
    const Cutscene* CurrentCutscene() const { return playing_ ? currentCutscene.get() : nullptr; }
    bool IsPlaying() const { return playing_; }
    bool CutscenePaused() const { return cutscenePaused; }
    int CurrentConvoNum() const { return currentConvoNum; }
    int CutsceneLevel() const { return cutsceneLevel; }
    bool PreLevel() const { return preLevel; }
    engine::PlayableDirector* Director() const { return director.Get(); }
    DialogueUI* GetDialogueUI() const { return dialogueUI.Get(); }
    const std::vector<Dialogue::Conversation>& CurrentCutsceneDialogue() const {
        return currentCutsceneDialogue;
    }

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void Request(std::function<void()> play);
    void PlayNextRequest();
    void StartLevelCutscene(int playerLevel, bool preLevelDialogue, bool updatePrefs, bool watchAllCutscenes);
    void StartStoryboardNow();
    void BeginPlaying();
    void EndNow();
    void SetTrackBindings();
    void BindStoryboardUI();
    void RunEndActions();
    int PlayerLevel() const;
    PlayerXpBank* XpBank() const;
    void SetSkipButtonActive(bool active);

    engine::Routine StartCutscene();
    engine::Routine CheckForCutsceneEnd();
    engine::Routine EndCutscene();
    engine::Routine EndCutsceneAfterDelay();
    engine::Routine Fade(bool fadeIn);

    engine::Ref<MainSceneUIManager> mainUIManager;
    engine::Ref<DialogueUI> dialogueUI;
    engine::Ref<engine::PlayableDirector> director;
    engine::Ref<engine::AudioListener> habitatCameraListener;
    engine::Ref<AreaUnlockController> areaUnlockController;
    std::vector<engine::Ref<engine::AudioSource>> cutsceneCameraAudioSources;

    bool navigationEnabled = false;
    std::shared_ptr<const Cutscene> currentCutscene;
    bool cutscenePaused = false;
    int currentConvoNum = 0;
    std::vector<Dialogue::Conversation> currentCutsceneDialogue;
    int cutsceneLevel = 1;
    bool preLevel = false;

    // A request from its start to the end of its closing fade (or its 0.1 s), then the next waiting.
    bool busy_ = false;
    bool playing_ = false;
    bool started_ = false;  // the timeline has begun to play
    bool ending_ = false;
    bool skipRequested_ = false;
    bool storyTriggers_ = true;  // off: level-ups and the quest log play no cutscene
    std::deque<std::function<void()>> waiting_;
    // Run once just before CutsceneEnded of the cutscene they were added for.
    std::vector<std::function<void()>> endActions_;

    engine::Connection levelChanged_;
    engine::Connection questLogShown_;
    engine::Connection conversationFinished_;
    engine::Connection watchAll_;
    engine::RoutineHandle start_;
    engine::RoutineHandle endPoll_;
    engine::RoutineHandle end_;
    engine::RoutineHandle fadeRoutine_;
};

}  // namespace Kestrune
