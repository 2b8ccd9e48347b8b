/*
 * Assembles the objects that play story cutscenes, and a separate menu for watching them again.
 * BuildCutscenes first makes the screen side under the UI root, in the order speech boxes, fade,
 * then logos and skip button, and after that a player object that has no parent. The controller on
 * that object receives pointers to the pieces, has its assets installed, and is linked to the
 * level-up panel and the quest UI found in the scene. Those lookups happen once, so both must
 * exist before the call or their links stay unset.
 */
#include "scenes/CutsceneScene.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TypewriterEffect.h"
#include "progression/quests/QuestsUI.h"
#include "scenes/UiBuilders.h"
#include "tutorial/cutscenes/CutsceneAssets.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/cutscenes/StoryBoardUIManager.h"
#include "tutorial/cutscenes/WatchCutscenePanel.h"
#include "tutorial/cutscenes/WatchCutscenesMenu.h"
#include "tutorial/dialogue/DialogueDisplayer.h"
#include "tutorial/dialogue/DialogueUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace Kestrune {

namespace {
using engine::GameObject;

// At 30 characters a second, a line of 90 characters takes about three seconds to type out.
constexpr float kTypingCharsPerSecond = 30;

// One speech box; its children start hidden and come in with the box.
DialogueDisplayer* BuildSpeechBox(GameObject* parent, const char* name) {
    GameObject* box = Node(parent, name);
    auto* displayer = box->AddComponent<DialogueDisplayer>();
    GameObject* portrait = Faded(box, "Portrait");
    displayer->characterSprite = portrait->AddComponent<engine::ui::Sprite>();
    displayer->nameLabel = PlainLabel(Faded(box, "Name"), "Label");
    // The plain label, the localized label and the typewriter effect share this one object. The
    // displayer is handed the localized label, not the plain one.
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
    manager->skipButton = ButtonOn(Node(group, "Skip"), "Skip");
    // Only the button is switched off, not its group, so activating the button alone is enough to
    // bring it up.
    manager->skipButton->Owner().SetActive(false);
    GameObject* maker = Faded(root, "MakerLogo");
    manager->plindorLogo = maker->AddComponent<engine::ui::Sprite>();
    manager->plindorLogo->spriteName = "logo_maker";
    GameObject* game = Faded(root, "GameLogo");
    manager->gameLogo = game->AddComponent<engine::ui::Sprite>();
    manager->gameLogo->spriteName = "logo_game";
    return manager;
}
}  // namespace

PopupWindow* BuildWatchCutscenesMenu(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "Cutscenes");
    auto* menu = root->AddComponent<WatchCutscenesMenu>();
    TermLabel(Faded(root, "Header"), "Text", "Cutscenes");
    // The entries and page buttons sit in holders, so the popup's show leaves the unused ones hidden.
    GameObject* list = Faded(root, "List");
    // The number of entries is fixed at build time, and slot k of the menu's array holds the
    // object named with the same k. The names start with an empty term because no cutscene is tied
    // to an entry yet.
    for (int k = 0; k < WatchCutscenesMenu::MAX_CUTSCENES_PER_PAGE; ++k) {
        GameObject* entry = Node(list, "Entry" + std::to_string(k));
        auto* panel = entry->AddComponent<WatchCutscenePanel>();
        panel->nameLabel = TermLabel(entry, "Name", {});
        panel->watchButton = ButtonOn(Node(entry, "Watch"), "Watch");
        menu->watchCutscenePanels[k] = panel;
    }
    GameObject* pages = Faded(root, "Pages");
    menu->prevButton = ButtonOn(Node(pages, "Prev"), "<");
    menu->nextButton = ButtonOn(Node(pages, "Next"), ">");
    menu->closeButton = FadedButton(root, "Close", "Close");
    MarkBackButton(menu->closeButton.Get(), true);
    return menu;
}

CutsceneController* BuildCutscenes(GameObject* uiRoot) {
    GameObject* speech = Node(uiRoot, "StoryDialogue");
    auto* dialogue = speech->AddComponent<DialogueUI>();
    dialogue->leftDialogue = BuildSpeechBox(speech, "Left");
    dialogue->rightDialogue = BuildSpeechBox(speech, "Right");
    GameObject* fade = Node(uiRoot, "CutsceneFade");
    auto* fadeSprite = fade->AddComponent<engine::ui::Sprite>();
    fadeSprite->spriteName = "black";
    // Alpha 0 keeps the black sprite invisible at first, so activating the object does not darken
    // the screen by itself; the alpha has to be raised for that.
    fadeSprite->color = engine::Color{0, 0, 0, 0};
    // While a cutscene plays the fade covers the screen and takes every touch, so a touch anywhere
    // reaches the conversation and none reaches the world; it is off otherwise.
    fadeSprite->size = {4000, 4000};
    // The collider copies the sprite's size, so the touch area matches the covered area. The size
    // must be set before this line, or the collider would copy the sprite's earlier value.
    fade->AddComponent<engine::ui::BoxCollider>()->size = fadeSprite->size;
    fade->SetActive(false);
    // Above the fade: the logos show over the black, and the skip button takes its taps.
    StoryBoardUIManager* storyboard = BuildStoryboardUI(uiRoot);

    GameObject* root = engine::CreateObject("CutscenePlayer");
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
    // Four separate holders keep the cast, props, particles and sounds apart. They are children of
    // the player object, so they live and die with it.
    controller->CutsceneCharacterSpawnPoint = engine::CreateObject("Cast", root);
    controller->spawnedObjectsParent = engine::CreateObject("Props", root);
    controller->particleParent = engine::CreateObject("Particles", root);
    controller->AudioSourcesParent = engine::CreateObject("Sounds", root);
    controller->audioSourceTemplate = "CutsceneAudioSource";
    CutsceneAssets::InstallInto(*controller);
    // The panel receives the address of a member inside the controller, so the controller must
    // stay alive for as long as the panel uses it.
    if (auto* panel = engine::Engine::Get().FindObjectOfType<PlayerLevelUpPanel>(true))
        panel->cutsceneEnded = &controller->CutsceneEnded;
    // Here the link runs the other way: the controller points into the quest UI, which must
    // outlive that use.
    if (auto* quests = engine::Engine::Get().FindObjectOfType<QuestsUI>(true))
        controller->questLogShown = &quests->QuestLogShown;
    return controller;
}

}  // namespace Kestrune
