/*
 * Plays cutscenes one at a time over the main scene and restores the scene afterwards. Level-ups,
 * the quest log, the intro and the watch-all run make requests; busy_ lets one through and the
 * others queue. With something to play, a request swaps cameras and interface behind a black fade,
 * binds newly built actors to the timeline and plays it. Its end, or a skip, undoes this, runs
 * endActions_, raises CutsceneEnded and lets the next request in. Conversations can hold the
 * timeline through its speed, and two saved flags remember across restarts what is due.
 */
#include "tutorial/cutscenes/CutsceneController.h"

#include <algorithm>
#include <map>

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "platform/PreferenceStores.h"
#include "tutorial/cutscenes/CutsceneCharacterData.h"
#include "tutorial/cutscenes/StoryBoardUIManager.h"
#include "tutorial/dialogue/DialogueUI.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "world/AnimalPrey.h"
#include "world/AreaUnlockController.h"
#include "world/PreySpawner.h"

namespace Kestrune {

namespace {
// Level of the wolf built for a child track that has no cast id.
constexpr int kRandomCastLevel = 30;

SoundManager* Sounds() {
    return engine::Service<SoundManager>::Find();
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    auto& engine = parent->OwnerEngine();
    for (engine::Transform* child : parent->transform.Children()) engine.Destroy(&child->Owner());
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform.Children()) SetLayerRecursively(child->Owner(), layer);
}

// Tracks of a group form its child tracks by the part of their name before the first '/':
// "Midnight" and "Midnight/Walk" belong to one child track, numbered in order of first appearance.
struct ChildTrack {
    std::string name;
    std::vector<const engine::TimelineTrack*> tracks;
};
// The linear search keeps the order of first appearance, which matters because a child's index
// picks its cast id. Tracks "Boomer", "Cana/Run" and "Boomer/Bark" give Boomer index 0 with two
// tracks and Cana index 1 with one. The pointers lead into the asset, so the result must not
// outlive it.
std::vector<ChildTrack> ChildTracks(const engine::TimelineTrackGroup& group) {
    std::vector<ChildTrack> children;
    for (const auto& track : group.tracks) {
        const std::string name = track.name.substr(0, track.name.find('/'));
        auto it = std::find_if(children.begin(), children.end(),
                               [&](const ChildTrack& child) { return child.name == name; });
        if (it == children.end()) it = children.insert(children.end(), ChildTrack{name, {}});
        it->tracks.push_back(&track);
    }
    return children;
}
bool IsAudio(const engine::TimelineTrack& track) {
    return track.kind == "audio";
}
}  // namespace

void CutsceneController::OnCreate() {
    cutscenePaused = false;
    DestroyChildren(CutsceneCharacterSpawnPoint.Get());
    auto& engine = Owner().OwnerEngine();
    mainUIManager = engine.FindObjectOfType<MainSceneUIManager>(true);
    areaUnlockController = engine.FindObjectOfType<AreaUnlockController>(true);
    director = Owner().GetComponent<engine::PlayableDirector>();
    if (!director) director = Owner().AddComponent<engine::PlayableDirector>();
    dialogueUI = engine.FindObjectOfType<DialogueUI>(true);
    if (engine::GameObject* camera = mainCamera.Get())
        habitatCameraListener = camera->GetComponent<engine::AudioListener>();
    if (StoryBoardUIManager* storyboard = storyboardUIManager.Get()) {
        if (engine::ui::Button* skip = storyboard->skipButton.Get())
            skip->onClick.Add({this, "SkipCutscene"}, [this] { SkipCutscene(); });
    }
    // Kept in component order: SetTrackBindings hands these out to the camera's audio tracks one
    // after another.
    cutsceneCameraAudioSources.clear();
    if (engine::GameObject* camera = cutsceneCamera.Get())
        for (engine::AudioSource* source : camera->GetComponents<engine::AudioSource>())
            cutsceneCameraAudioSources.emplace_back(source);
    playCutsceneOnLevelUp = true;
    if (engine::GameObject* camera = cutsceneCamera.Get()) camera->SetActive(false);
    if (engine::GameObject* camera = cutsceneUICamera.Get()) camera->SetActive(false);
}

// Subscribes to what can start or steer a cutscene. Without a player level or a quest log it only
// warns, and the other triggers keep working.
void CutsceneController::OnBegin() {
    if (PlayerXpBank* bank = XpBank()) {
        levelChanged_ = bank->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank&, const IntIdEventArgs& args) { LevelIncreased(args); });
    } else {
        engine::Log::Warning("CutsceneController on '" + Owner().Path() +
                             "' finds no player level: level-ups play no cutscene");
    }
    cutsceneLevel = PlayerLevel();
    if (questLogShown)
        questLogShown_ = questLogShown->Subscribe([this] { QuestsOpened(); });
    else
        engine::Log::Warning("CutsceneController on '" + Owner().Path() +
                             "' hears no quest log: pre-level cutscenes wait");
    if (DialogueUI* dialogue = dialogueUI.Get())
        conversationFinished_ = dialogue->ConversationFinished.Subscribe([this] { DialogueFinished(); });
    // A show flag still at 1 means a cutscene began but its end actions never ran, for example
    // because the game was closed. With the other flag at 0 it was a post-level one and is played
    // again: at player level 5 that is post-level slot 4, the one LevelIncreased picks. An
    // interrupted pre-level one waits for the quest log.
    auto& prefs = platform::Prefs::Plain();
    if (prefs.GetInt(SHOW_CUTSCENE_KEY, 0) == 1 && prefs.GetInt(IS_PRE_LEVEL_CUTSCENE_KEY, 0) == 0)
        InitialiseCutscene(cutsceneLevel - 1, false, true, false);
}

void CutsceneController::OnDestroy() {
    engine::Service<CutsceneController>::Unregister(this);
    // The subscribed lambdas hold this, so none may be called once the controller is gone.
    levelChanged_.Disconnect();
    questLogShown_.Disconnect();
    conversationFinished_.Disconnect();
    watchAll_.Disconnect();
}

PlayerXpBank* CutsceneController::XpBank() const {
    IOversightHub* hub = IOversightHub::Find(Owner().OwnerEngine());
    return hub ? hub->GetPlayerXpBank() : nullptr;
}

int CutsceneController::PlayerLevel() const {
    PlayerXpBank* bank = XpBank();
    return bank ? bank->PlayerLevel() : 1;
}

// Post-level slots are numbered by the level just left: an ID of 5 plays slot 4.
void CutsceneController::LevelIncreased(const IntIdEventArgs& args) {
    if (playCutsceneOnLevelUp && storyTriggers_)
        InitialiseCutscene(args.ID - 1, false, true, false);
    else
        // Nothing plays, but what waits for a level's cutscene (the level-up panel) still hears its end.
        Request([this] { end_ = StartRoutine(EndCutsceneAfterDelay()); });
}

// The flag is set to 1 by the end of a post-level cutscene. At player level 5 this plays pre-level
// slot 5, whose end sets the flag back to 0, so opening the log again plays nothing.
void CutsceneController::QuestsOpened() {
    if (storyTriggers_ && platform::Prefs::Plain().GetInt(IS_PRE_LEVEL_CUTSCENE_KEY, 0) == 1)
        InitialiseCutscene(PlayerLevel(), true, true, false);
}

void CutsceneController::UnsubscribeStoryTriggers() {
    storyTriggers_ = false;
}

// Runs play now or queues it, first in, first out. busy_ stays set after play returns, because the
// work goes on in routines; each path a request can take must therefore end by clearing it, or the
// queue stands still.
void CutsceneController::Request(std::function<void()> play) {
    if (busy_) {
        waiting_.push_back(std::move(play));
        return;
    }
    busy_ = true;
    play();
}

// busy_ is cleared before the popped request goes through Request, which would otherwise queue it
// again.
void CutsceneController::PlayNextRequest() {
    busy_ = false;
    if (waiting_.empty()) return;
    auto next = std::move(waiting_.front());
    waiting_.pop_front();
    Request(std::move(next));
}

void CutsceneController::InitialiseCutscene(int playerLevel, bool preLevelDialogue, bool updatePrefs,
                                            bool watchAllCutscenes) {
    Request([=, this] { StartLevelCutscene(playerLevel, preLevelDialogue, updatePrefs, watchAllCutscenes); });
}

// Runs when the request's turn comes, so cutsceneLevel and currentConvoNum change only then and do
// not disturb a cutscene that is still playing.
void CutsceneController::StartLevelCutscene(int playerLevel, bool preLevelDialogue, bool updatePrefs,
                                            bool watchAllCutscenes) {
    cutsceneLevel = playerLevel;
    currentConvoNum = 0;
    const CutsceneSlots& slots = preLevelDialogue ? preLevelCutscenes : postLevelCutscenes;
    // Both bounds are needed: the level may be 0 or less after the callers subtract 1, or lie past
    // the last authored slot.
    const bool inside = playerLevel >= 0 && playerLevel < static_cast<int>(slots.size());
    if (inside && slots[playerLevel]) {
        currentCutscene = slots[playerLevel];
        FetchDialogue();
        if (director) director->SetAsset(currentCutscene->cutsceneSequence);
        preLevel = preLevelDialogue;
        // The show flag is 1 only while the cutscene plays. The end action clears it and sets
        // which kind is due next: after a post-level cutscene the pre-level flag becomes 1, after
        // a pre-level one 0.
        if (updatePrefs) {
            platform::Prefs::Plain().SetInt(SHOW_CUTSCENE_KEY, 1);
            endActions_.push_back([this, pre = preLevelDialogue] {
                auto& prefs = platform::Prefs::Plain();
                prefs.SetInt(SHOW_CUTSCENE_KEY, 0);
                prefs.SetInt(IS_PRE_LEVEL_CUTSCENE_KEY, pre ? 0 : 1);
            });
        } else if (!watchAllCutscenes) {
            // A single replay gives cutsceneLevel back to the player's level. A watch-all run must
            // not, since WatchNextCutscene counts on from it.
            endActions_.push_back([this] { cutsceneLevel = PlayerLevel(); });
        }
        SetSkipButtonActive(true);
        BeginPlaying();
        return;
    }
    // An empty slot counts as seen: the flag moves as after a cutscene, so a level without a
    // post-level cutscene still makes its pre-level one due. An index outside the list leaves the
    // flag alone and goes on to the delayed end.
    if (inside) {
        platform::Prefs::Plain().SetInt(IS_PRE_LEVEL_CUTSCENE_KEY, preLevelDialogue ? 0 : 1);
        if (watchAllCutscenes) {
            // Passed over at once: the run goes on to the next slot within this request.
            busy_ = false;
            WatchNextCutscene();
            return;
        }
    }
    end_ = StartRoutine(EndCutsceneAfterDelay());
}

void CutsceneController::StartStoryboard() {
    Request([this] { StartStoryboardNow(); });
}

void CutsceneController::StartStoryboardNow() {
    currentCutscene = storyboardCutscene;
    if (!currentCutscene) {
        engine::Log::Error("CutsceneController on '" + Owner().Path() + "' has no intro cutscene");
        end_ = StartRoutine(EndCutsceneAfterDelay());
        return;
    }
    if (director) director->SetAsset(currentCutscene->cutsceneSequence);
    FetchDialogue();
    // Queued as an end action so that it runs both when the intro plays out and when it is
    // skipped.
    endActions_.push_back([this] {
        if (StoryBoardUIManager* storyboard = storyboardUIManager.Get()) {
            if (auto* skip = storyboard->skipButton.Get()) skip->Owner().SetActive(false);
            if (auto* logo = storyboard->gameLogo.Get()) logo->Owner().SetActive(false);
            if (auto* logo = storyboard->plindorLogo.Get()) logo->Owner().SetActive(false);
        }
    });
    BeginPlaying();
}

// Sets the state a skip is judged by. playing_ holds from here until the scene is restored,
// started_ from the moment the timeline runs, and ending_ from the decision to end until the last
// fade is over.
void CutsceneController::BeginPlaying() {
    playing_ = true;
    started_ = false;
    ending_ = false;
    skipRequested_ = false;
    start_ = StartRoutine(StartCutscene());
}

void CutsceneController::SetSkipButtonActive(bool active) {
    StoryBoardUIManager* storyboard = storyboardUIManager.Get();
    if (engine::ui::Button* skip = storyboard ? storyboard->skipButton.Get() : nullptr)
        skip->Owner().SetActive(active);
}

// Does nothing beyond the click sound when no cutscene plays or the end is already under way; a
// second EndCutscene would tear down and release the queue twice.
void CutsceneController::SkipCutscene() {
    if (SoundManager* sounds = Sounds()) sounds->PlayForwardButton();
    if (!playing_ || ending_) return;
    SetSkipButtonActive(false);
    if (!started_) {
        // Still fading in: the end follows as soon as the timeline has begun.
        skipRequested_ = true;
        return;
    }
    EndNow();
}

// The poll is stopped because it would start a second EndCutscene by itself as soon as it saw the
// timeline stop.
void CutsceneController::EndNow() {
    if (DialogueUI* dialogue = dialogueUI.Get()) dialogue->StopConversation();
    StopRoutine(endPoll_);
    ending_ = true;
    end_ = StartRoutine(EndCutscene());
}

// Works on a copy because the cutscene is shared and const. Text keys are numbered through the
// whole cutscene, not per conversation: after a first conversation of two lines, the second starts
// at "_3". Adding or removing a line therefore shifts the keys of those after it.
void CutsceneController::FetchDialogue() {
    currentCutsceneDialogue =
        currentCutscene ? currentCutscene->CutsceneDialogue : std::vector<Dialogue::Conversation>{};
    const std::string stem = currentCutscene ? currentCutscene->DialogueTerm : std::string();
    int n = 1;
    for (auto& convo : currentCutsceneDialogue) {
        for (auto& line : convo.Lines) {
            const CharacterInformation* row = CutsceneCharacterData::Find(line.Character);
            line.Speaker = row ? row->dialogueIdentity : nullptr;
            line.Text = std::string(DIALOGUE_PREFIX) + stem + "_" + std::to_string(n++);
        }
    }
}

// Prepares the scene behind black and then starts the timeline. Handles are asked again after each
// wait, since objects may have been destroyed in between.
engine::Routine CutsceneController::StartCutscene() {
    MainSceneUIManager* ui = mainUIManager.Get();
    IMainViewNavigator* navigator = ui ? ui->MainViewNavigator() : nullptr;
    auto* navigatorComponent = dynamic_cast<engine::Component*>(navigator);
    // Remembered before navigation is switched off, so that EndCutscene turns it back on only if
    // it was on. A navigator that is no component counts as on whenever the UI manager exists.
    navigationEnabled = navigatorComponent ? navigatorComponent->Enabled() : ui != nullptr;
    if (ui) ui->DisableViewNavigationAndOverlayUI();
    if (engine::ui::Sprite* fade = fadeSprite.Get()) {
        fade->Owner().SetActive(true);
        fade->color = engine::Color{0, 0, 0, 0};
    }
    co_await Fade(false);

    for (auto& panel : mainUI)
        if (engine::GameObject* object = panel.Get()) object->SetActive(false);
    if (engine::AudioListener* listener = habitatCameraListener.Get()) listener->SetEnabled(false);
    if (engine::GameObject* camera = cutsceneCamera.Get()) camera->SetActive(true);
    if (engine::GameObject* camera = mainCamera.Get()) camera->SetActive(false);
    if (engine::GameObject* camera = cutsceneUICamera.Get()) camera->SetActive(true);
    // SetTrackBindings clears the old bindings, so the storyboard's must follow it, and both come
    // before the graph is rebuilt.
    SetTrackBindings();
    if (currentCutscene == storyboardCutscene) BindStoryboardUI();
    if (director) director->RebuildGraph();
    if (AreaUnlockController* areas = areaUnlockController.Get())
        for (EnvironmentArea area : currentCutscene->areasToUnlock) areas->ToggleAreaAcessibility(area, true);
    for (const ObjectToSpawn& prop : currentCutscene->objectsToSpawn) {
        engine::GameObject* object =
            engine::Prefabs::Instantiate(prop.objectTemplate, spawnedObjectsParent.Get());
        if (!object) continue;
        object->transform.SetPosition(prop.spawnPos);
        object->transform.SetEulerAngles(prop.spawnRot);
        if (prop.spawnScale.x > 0) object->transform.SetLocalScale(prop.spawnScale);
    }
    if (SoundManager* sounds = Sounds()) {
        sounds->muteAllSound = true;
        sounds->AllowMovementSounds(false);
    }
    co_await engine::WaitSeconds(fadeDelay);

    if (director) director->Play();
    started_ = true;
    fadeRoutine_ = StartRoutine(Fade(true));
    // A skip pressed during the opening fade is honoured here, once the scene is fully set up, so
    // EndCutscene has a complete state to undo. The end poll is not started in that case.
    if (skipRequested_) {
        skipRequested_ = false;
        EndNow();
        co_return;
    }
    endPoll_ = StartRoutine(CheckForCutsceneEnd());
}

// Decides by group name which object each track drives, building actors and audio objects on the
// way. Objects are bound under the full track name, and a group with any other name gets nothing
// from this loop.
void CutsceneController::SetTrackBindings() {
    engine::PlayableDirector* player = director.Get();
    const engine::TimelineAsset* asset = player ? player->Asset() : nullptr;
    if (!asset) return;
    // Bindings from an earlier cutscene would point at actors that its end has destroyed.
    player->ClearBindings();
    if (!asset->groups.empty() && !asset->groups.front().tracks.empty())
        if (auto* animator = Owner().GetComponent<engine::Animator>())
            player->SetBinding(asset->groups.front().tracks.front().name, animator);
    for (const auto& group : asset->groups) {
        const std::vector<ChildTrack> children = ChildTracks(group);
        if (group.name == "Characters") {
            // Child i takes cast entry i. An actor that cannot be built leaves its tracks unbound,
            // and later children keep their own index.
            for (std::size_t i = 0; i < children.size(); ++i) {
                engine::GameObject* actor = CreateCutsceneCharacter(static_cast<int>(i));
                if (!actor) continue;
                SetLayerRecursively(*actor, CUTSCENE_LAYER);
                actor->SetName(children[i].name);
                auto* source = actor->GetComponentInChildren<engine::AudioSource>();
                // Audio tracks drive the actor's audio source if it has one; the actor itself
                // takes the others.
                for (const auto* track : children[i].tracks)
                    player->SetBinding(track->name, IsAudio(*track) && source
                                                        ? static_cast<engine::Object*>(source)
                                                        : static_cast<engine::Object*>(actor));
            }
        } else if (group.name == "Particles") {
            if (!group.tracks.empty()) player->SetBinding(group.tracks.front().name, particleParent.Get());
        } else if (group.name == "Camera") {
            // Advances only on audio tracks, so animation tracks between them use up no source.
            // With two sources, a third audio track stays unbound.
            std::size_t nextSource = 0;
            for (const auto& track : group.tracks) {
                if (IsAudio(track)) {
                    if (nextSource < cutsceneCameraAudioSources.size())
                        player->SetBinding(track.name, cutsceneCameraAudioSources[nextSource++].Get());
                } else {
                    player->SetBinding(track.name, cutsceneCamera.Get());
                }
            }
        } else if (group.name == "Audio") {
            for (const ChildTrack& child : children) {
                engine::GameObject* object =
                    audioSourceTemplate.empty()
                        ? nullptr
                        : engine::Prefabs::Instantiate(audioSourceTemplate, AudioSourcesParent.Get());
                if (!object) continue;
                object->SetName(child.name);
                auto* source = object->GetComponentInChildren<engine::AudioSource>();
                auto* animator = object->GetComponentInChildren<engine::Animator>();
                for (const auto* track : child.tracks)
                    player->SetBinding(track->name, IsAudio(*track) ? static_cast<engine::Object*>(source)
                                                                    : static_cast<engine::Object*>(animator));
            }
        } else if (group.name == "Dialogue") {
            for (const auto& track : group.tracks) player->SetBinding(track.name, this);
        } else if (group.name == "Fade") {
            engine::ui::Sprite* fade = fadeSprite.Get();
            for (const auto& track : group.tracks)
                player->SetBinding(track.name, fade ? &fade->Owner() : nullptr);
        }
    }
}

// Connects the intro's "UI" tracks to elements that already exist in the scene, by child name; a
// name without a match or an element that is missing stays unbound.
void CutsceneController::BindStoryboardUI() {
    engine::PlayableDirector* player = director.Get();
    const engine::TimelineAsset* asset = player ? player->Asset() : nullptr;
    StoryBoardUIManager* storyboard = storyboardUIManager.Get();
    if (!asset || !storyboard) return;
    for (const auto& group : asset->groups) {
        if (group.name != "UI") continue;
        for (const ChildTrack& child : ChildTracks(group)) {
            engine::Object* target = nullptr;
            if (child.name == "PLINDOR LOGO" && storyboard->plindorLogo)
                target = &storyboard->plindorLogo->Owner();
            else if (child.name == "GAME LOGO" && storyboard->gameLogo)
                target = &storyboard->gameLogo->Owner();
            else if (child.name == "SKIP BUTTON" && storyboard->skipButton)
                target = &storyboard->skipButton->Owner();
            if (!target) continue;
            for (const auto* track : child.tracks) player->SetBinding(track->name, target);
        }
    }
}

// Builds the actor for one child track: a cast row when there is one for the index, otherwise a
// random wolf. Null means it could not be built, and the caller moves on to the next track.
engine::GameObject* CutsceneController::CreateCutsceneCharacter(int charIndexInScene) {
    if (!currentCutscene || charIndexInScene >= static_cast<int>(currentCutscene->cutsceneCharacters.size()))
        return CreateRandomCutsceneCharacter();
    const int castId = currentCutscene->cutsceneCharacters[charIndexInScene];
    const CharacterInformation* row = CutsceneCharacterData::Find(castId);
    if (!row) {
        engine::Log::Error("CutsceneController: cast id " + std::to_string(castId) + " is not in the cast");
        return nullptr;
    }
    engine::GameObject* parent = CutsceneCharacterSpawnPoint.Get();
    const engine::Quaternion rotation = OwnerTransform().Rotation();
    if (row->charType != CharacterType::WOLF) {
        auto* prey = engine::Service<PreySpawner>::Find();
        if (!prey) {
            engine::Log::Error("CutsceneController: no prey spawner builds cast id " +
                               std::to_string(castId));
            return nullptr;
        }
        AnimalPrey* animal = row->charType == CharacterType::ANIMAL
                                 ? prey->SpawnAnimal(row->animalType, engine::Vector3(0), rotation)
                                 : prey->SpawnPrey(row->preyType, engine::Vector3(0), rotation);
        if (!animal) return nullptr;
        if (row->charType == CharacterType::ANIMAL) animal->animalType = row->animalType;
        if (parent) animal->OwnerTransform().SetParent(&parent->transform);
        return &animal->Owner();
    }
    // A copy, because the table row is shared and const. For a row with a relative level, the
    // stored level is an offset: 2 at cutsceneLevel 10 gives a level 12 wolf.
    CharacterInformation key = *row;
    if (key.levelRelativeToPlayer) key.SetLevel(key.Level() + cutsceneLevel);
    auto* wolves = engine::Service<WolfSpawner>::Find();
    if (!wolves) {
        engine::Log::Error("CutsceneController: no wolf spawner builds cast id " + std::to_string(castId));
        return nullptr;
    }
    const engine::Vector3 at = parent ? parent->transform.Position() : engine::Vector3(0);
    WolfBody* body = wolves->SpawnNPCWolf(key, parent, at, rotation);
    return body ? &body->Owner() : nullptr;
}

// Lets a timeline have more child tracks than its cast has entries: each extra one gets a wolf
// drawn from the Common ids.
engine::GameObject* CutsceneController::CreateRandomCutsceneCharacter() {
    const std::vector<int> ids = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Common);
    auto* wolves = engine::Service<WolfSpawner>::Find();
    if (ids.empty() || !wolves) {
        engine::Log::Error("CutsceneController: no Common wolf can stand in for a track past the cast");
        return nullptr;
    }
    const int id = ids[engine::Random::Shared().Range(0, static_cast<int>(ids.size()))];
    engine::GameObject* parent = CutsceneCharacterSpawnPoint.Get();
    const engine::Vector3 at = parent ? parent->transform.Position() : engine::Vector3(0);
    WolfBody* body =
        wolves->SpawnNPCWolf(CharModelDataKey(id, kRandomCastLevel), parent, at, OwnerTransform().Rotation());
    return body ? &body->Owner() : nullptr;
}

// Ends early by fadeDuration so that the closing fade covers the last stretch of the timeline:
// with a duration of 30 and a fade of 2, the end starts at 28. A timeline that stops playing
// before that ends the cutscene too.
engine::Routine CutsceneController::CheckForCutsceneEnd() {
    engine::PlayableDirector* player = director.Get();
    if (!player) co_return;
    while (player->Time() < player->Duration() - fadeDuration && player->IsPlaying())
        co_await engine::NextFrame();
    ending_ = true;
    end_ = StartRoutine(EndCutscene());
}

// Undoes StartCutscene in the dark: actors, props, particles and audio objects go, and the main
// camera and its listener return before the picture does.
engine::Routine CutsceneController::EndCutscene() {
    ending_ = true;
    // After an early skip the fade-in may still be running and would lower the alpha while this
    // fade raises it. The new one takes over from the alpha reached.
    StopRoutine(fadeRoutine_);
    co_await Fade(false);

    SetSkipButtonActive(false);
    if (engine::PlayableDirector* player = director.Get()) player->Stop();
    cutscenePaused = false;
    DestroyChildren(CutsceneCharacterSpawnPoint.Get());
    if (engine::GameObject* camera = cutsceneCamera.Get()) camera->SetActive(false);
    if (engine::GameObject* camera = cutsceneUICamera.Get()) camera->SetActive(false);
    if (engine::GameObject* camera = mainCamera.Get()) camera->SetActive(true);
    if (engine::AudioListener* listener = habitatCameraListener.Get()) listener->SetEnabled(true);
    DestroyChildren(spawnedObjectsParent.Get());
    DestroyChildren(particleParent.Get());
    DestroyChildren(AudioSourcesParent.Get());
    if (AreaUnlockController* areas = areaUnlockController.Get()) areas->RefreshTrueAreaStates();
    co_await engine::WaitSeconds(fadeDelay);

    for (auto& panel : mainUI)
        if (engine::GameObject* object = panel.Get()) object->SetActive(true);
    if (SoundManager* sounds = Sounds()) {
        sounds->muteAllSound = false;
        sounds->AllowMovementSounds(true);
    }
    playing_ = false;
    started_ = false;
    // The actions run before the event so that listeners find the saved flags already moved on.
    // busy_ is still set here, so a cutscene requested by a listener, as WatchNextCutscene does,
    // is queued and starts after the fade-in below.
    RunEndActions();
    CutsceneEnded.Raise();
    if (navigationEnabled)
        if (MainSceneUIManager* ui = mainUIManager.Get()) ui->EnableViewNavigationAndOverlayUI();
    co_await Fade(true);
    if (engine::ui::Sprite* fade = fadeSprite.Get()) fade->Owner().SetActive(false);
    ending_ = false;
    PlayNextRequest();
}

// Stands in for a cutscene when there is nothing to play: after a short wait it gives the same
// signals in the same order as EndCutscene, so listeners and the queue need no special case.
engine::Routine CutsceneController::EndCutsceneAfterDelay() {
    co_await engine::WaitSeconds(EMPTY_SLOT_DELAY);
    RunEndActions();
    CutsceneEnded.Raise();
    PlayNextRequest();
}

// The list is moved out first, so an action added while these run is kept for the next end and
// does not upset the loop.
void CutsceneController::RunEndActions() {
    auto actions = std::move(endActions_);
    endActions_.clear();
    for (auto& action : actions) action();
}

// Drives the black sprite: fadeIn takes it from opaque to clear, otherwise it goes from its
// present alpha to opaque. With fadeDuration 2 and alpha 0.5, the rate is 0.5 * 0.5 = 0.25 a
// second, so the missing half takes the full 2 seconds.
engine::Routine CutsceneController::Fade(bool fadeIn) {
    engine::ui::Sprite* fade = fadeSprite.Get();
    if (!fade) co_return;
    const float speed = fadeDuration > 0 ? 1.0f / fadeDuration : 0.0f;
    float alpha = fadeIn ? 1.0f : fade->Alpha();
    // Scaled by what is left, so a fade out from any alpha reaches black in fadeDuration.
    const float rate = fadeIn ? -speed : speed * (1.0f - alpha);
    fade->color = engine::Color{0, 0, 0, alpha};
    co_await engine::NextFrame();
    while (true) {
        // The sprite may be destroyed while the routine waits, so the handle is tested before the
        // raw pointer is used again.
        if (!fadeSprite) co_return;
        fade->SetAlpha(alpha);
        alpha += rate * static_cast<float>(engine::Time::DeltaTime());
        // A rate of 0 comes up when a fade to black starts from full black; without this test
        // nothing would move the alpha. The clamp removes the overshoot of the last frame.
        if (alpha >= 1 || alpha <= 0 || rate == 0) {
            alpha = std::clamp(alpha, 0.0f, 1.0f);
            break;
        }
        co_await engine::NextFrame();
    }
    fade->SetAlpha(alpha);
}

// The number becomes the current one even if there is no such conversation, so later pause and
// hide calls for it still match. It must not be negative, as only the upper end is tested.
void CutsceneController::ShowDialogue(int convoNum, bool unskippable, const std::vector<float>& skipTimes) {
    currentConvoNum = convoNum;
    DialogueUI* dialogue = dialogueUI.Get();
    if (convoNum < static_cast<int>(currentCutsceneDialogue.size()) && dialogue)
        dialogue->StartConversation(currentCutsceneDialogue[convoNum], unskippable, skipTimes);
}

// Holds the timeline only while its own conversation is current. If the player finishes
// conversation 2 early, the counter is already 3 and a late pause for 2 does nothing; otherwise
// the timeline would stop with no conversation left to restart it.
void CutsceneController::PauseCutscene(int convoNum) {
    if (convoNum != currentConvoNum) return;
    engine::PlayableDirector* player = director.Get();
    if (player && player->IsGraphValid()) {
        cutscenePaused = true;
        player->SetSpeed(0);
    }
}

void CutsceneController::HideDialogue(int convoNum) {
    if (convoNum != currentConvoNum) return;
    if (DialogueUI* dialogue = dialogueUI.Get()) dialogue->StopConversation();
    ++currentConvoNum;
}

// Sets the timeline going again and moves the counter on, which turns later pause and hide calls
// for the finished conversation into no-ops.
void CutsceneController::DialogueFinished() {
    engine::PlayableDirector* player = director.Get();
    if (player && player->IsGraphValid()) player->SetSpeed(1);
    cutscenePaused = false;
    ++currentConvoNum;
}

// Sets the state as if the post-level slot before start had just ended, so the first step lands on
// pre-level slot start: 3 gives level 2, then 3. A start of 0 or less begins at slot 1, like 1.
void CutsceneController::WatchAllCutscenes(int start) {
    preLevel = false;
    cutsceneLevel = start <= 0 ? 0 : start - 1;
    watchAll_ = CutsceneEnded.Subscribe([this] { WatchNextCutscene(); });
    WatchNextCutscene();
}

// Alternates pre-level N, post-level N, pre-level N + 1, raising the level only after a post-level
// slot. The run is over when the level reaches the number of pre-level slots; then the player's
// own level is restored and the subscription that drives the run is dropped.
void CutsceneController::WatchNextCutscene() {
    if (!preLevel) ++cutsceneLevel;
    preLevel = !preLevel;
    if (cutsceneLevel < static_cast<int>(preLevelCutscenes.size())) {
        InitialiseCutscene(cutsceneLevel, preLevel, false, true);
        return;
    }
    cutsceneLevel = PlayerLevel();
    watchAll_.Disconnect();
}

}  // namespace Kestrune
