#include "scenes/CutsceneScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TypewriterEffect.h"
#include "progression/quests/QuestsUI.h"
#include "scenes/UiBuilders.h"
#include "tutorial/cutscenes/CutsceneAssets.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/cutscenes/StoryBoardUIManager.h"
#include "tutorial/dialogue/DialogueDisplayer.h"
#include "tutorial/dialogue/DialogueUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace Kestrune {

namespace {
using engine::GameObject;

constexpr float kTypingCharsPerSecond = 30;

// One speech box; its children start hidden and come in with the box.
DialogueDisplayer* BuildSpeechBox(GameObject* parent, const char* name) {
    GameObject* box = Node(parent, name);
    auto* displayer = box->AddComponent<DialogueDisplayer>();
    GameObject* portrait = Faded(box, "Portrait");
    displayer->characterSprite = portrait->AddComponent<engine::ui::Sprite>();
    displayer->nameLabel = PlainLabel(Faded(box, "Name"), "Label");
    GameObject* text = Faded(box, "Line");
    text->AddComponent<engine::ui::Label>();
    displayer->dialogueLabel = text->AddComponent<DynamicLocalizedUILabel>();
    text->AddComponent<engine::ui::TypewriterEffect>()->charsPerSecond = kTypingCharsPerSecond;
    return displayer;
}

StoryBoardUIManager* BuildStoryboardUI(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "StoryBoardUI");
    auto* manager = root->AddComponent<StoryBoardUIManager>();
    GameObject* group = Node(root, "SkipGroup");
    manager->skipGroupTransform = group;
    manager->skipButton = FadedButton(group, "Skip", "Skip");
    GameObject* maker = Faded(root, "MakerLogo");
    manager->plindorLogo = maker->AddComponent<engine::ui::Sprite>();
    manager->plindorLogo->spriteName = "logo_maker";
    GameObject* game = Faded(root, "GameLogo");
    manager->gameLogo = game->AddComponent<engine::ui::Sprite>();
    manager->gameLogo->spriteName = "logo_game";
    return manager;
}
}  // namespace

CutsceneController* BuildCutscenes(GameObject* uiRoot) {
    GameObject* speech = Node(uiRoot, "StoryDialogue");
    auto* dialogue = speech->AddComponent<DialogueUI>();
    dialogue->leftDialogue = BuildSpeechBox(speech, "Left");
    dialogue->rightDialogue = BuildSpeechBox(speech, "Right");
    StoryBoardUIManager* storyboard = BuildStoryboardUI(uiRoot);
    GameObject* fade = Node(uiRoot, "CutsceneFade");
    auto* fadeSprite = fade->AddComponent<engine::ui::Sprite>();
    fadeSprite->spriteName = "black";
    fadeSprite->color = engine::Color{0, 0, 0, 0};

    GameObject* root = engine::CreateObject("Cutscenes");
    root->AddComponent<engine::PlayableDirector>();
    GameObject* camera = engine::CreateObject("CutsceneCamera", root);
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioSource>();
    GameObject* uiCamera = engine::CreateObject("CutsceneUICamera", root);
    auto* controller = root->AddComponent<CutsceneController>();
    controller->cutsceneCamera = camera;
    controller->cutsceneUICamera = uiCamera;
    controller->storyboardUIManager = storyboard;
    controller->fadeSprite = fadeSprite;
    controller->CutsceneCharacterSpawnPoint = engine::CreateObject("Cast", root);
    controller->spawnedObjectsParent = engine::CreateObject("Props", root);
    controller->particleParent = engine::CreateObject("Particles", root);
    controller->AudioSourcesParent = engine::CreateObject("Sounds", root);
    controller->audioSourceTemplate = "CutsceneAudioSource";
    CutsceneAssets::InstallInto(*controller);
    if (auto* panel = engine::Engine::Get().FindObjectOfType<PlayerLevelUpPanel>(true))
        panel->cutsceneEnded = &controller->CutsceneEnded;
    if (auto* quests = engine::Engine::Get().FindObjectOfType<QuestsUI>(true))
        controller->questLogShown = &quests->QuestLogShown;
    return controller;
}

}  // namespace Kestrune
