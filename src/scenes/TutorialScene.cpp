/*
 * Assembles the main scene's tutorial as one event with an ordered list of frames, each wired to
 * the scene objects it works with, and in most cases to a shared speech panel and pointing arrow.
 * The lookups happen while BuildMainTutorial runs, so the screens and managers have to exist by
 * then; one that is not found leaves a null in the frame. Frames are played from the event's list,
 * while the cleanup frame is kept in a field of its own. The hand-off controller is created bare
 * and wired later, once the holder and the skip button exist.
 */
#include "scenes/TutorialScene.h"

#include <string>
#include <vector>

#include "app/HuntState.h"
#include "app/MainSceneEventController.h"
#include "app/OversightModel.h"
#include "battle/BattleAI.h"
#include "battle/BattleOverlayManager.h"
#include "battle/PlayerAbilitySelectionHandler.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "battle/TurnBasedBattleController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "habitats/BreedController.h"
#include "habitats/BreedUIParent.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatUI.h"
#include "habitats/HabitatView.h"
#include "habitats/SkillTransformationView.h"
#include "progression/quests/QuestType.h"
#include "qte/QTEHandlerMain.h"
#include "scenes/MainTutorialHub.h"
#include "scenes/UiBuilders.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/BattleFrame.h"
#include "tutorial/frames/BattleStartFrame.h"
#include "tutorial/frames/BreedingFrame.h"
#include "tutorial/frames/ClaimQuestButtonFrame.h"
#include "tutorial/frames/ClaimQuestFrame.h"
#include "tutorial/frames/CleanupFrame.h"
#include "tutorial/frames/ClickRabbitFrame.h"
#include "tutorial/frames/ExplodingWaypoint.h"
#include "tutorial/frames/FeedButtonFrame.h"
#include "tutorial/frames/FeedWolfFrame.h"
#include "tutorial/frames/GemPurchaseFrame.h"
#include "tutorial/frames/HuntKillFrame.h"
#include "tutorial/frames/InitializeTutFrame.h"
#include "tutorial/frames/MoveToPointsFrame.h"
#include "tutorial/frames/OpenChestFrame.h"
#include "tutorial/frames/PostCutsceneFrame.h"
#include "tutorial/frames/QuestButtonFrame.h"
#include "tutorial/frames/QuestFrame.h"
#include "tutorial/frames/ReturnToMainMenuFrame.h"
#include "tutorial/frames/SelectAdultWolfFrame.h"
#include "tutorial/frames/SimpleDialogueFrame.h"
#include "tutorial/steps/ToggleTutorialFrame.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/MainView.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIParentToggler.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/daily/DailyRewardTimer.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "world/MainViewNavigator.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

namespace {

// The one link between the registered template and the walking lesson, which is handed this name
// and not the object.
constexpr const char* MARKER_TEMPLATE = "MoveToPointEffectTut";
// Where the first walk leads: open ground a few wolf lengths from where a new player's wolf stands.
constexpr engine::Vector3 FIRST_WALK_POINT{-6, 0, 6};

// Needs a current engine. The result is null when the scene holds no such object, and callers
// either test it or pass the null on to a frame.
template <class T>
T* SceneObject() {
    return engine::Engine::Current()->FindObjectOfType<T>(true);
}

engine::GameObject* UiObject(const char* path) {
    return engine::ui::UIInput::Find(path);
}

// Builds both localization terms from one key: "Move" gives "Tutorial/Move/Title" and
// "Tutorial/Move/Text", with anchor 0 unless the caller says otherwise.
TutorialDialogueData Message(const std::string& key, int anchor = 0) {
    return {"Tutorial/" + key + "/Title", "Tutorial/" + key + "/Text", anchor};
}

// Creates the frame on a child of the event's object and appends it to the event's list, so the
// order of the AddFrame calls is the order of the lessons. Moving a call moves its lesson; `name`
// only names the object.
template <class Frame>
Frame* AddFrame(TutorialEvent* event, const char* name) {
    auto* frame = engine::CreateObject(name, &event->Owner())->AddComponent<Frame>();
    event->tutorialEventFrames.emplace_back(frame);
    return frame;
}

// Null in two cases: nothing at the path, or an object there without a Button.
engine::ui::Button* UiButton(const char* path) {
    engine::GameObject* object = UiObject(path);
    return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

// Finds the panel group that an element belongs to, for lessons that must handle the whole group
// and not just the button in it.
UIParent* UiGroupOf(const char* path) {
    engine::GameObject* object = UiObject(path);
    return object ? object->GetComponentInParent<UIParent>() : nullptr;
}

// The lesson that has the player open the quest log through the menu.
QuestButtonFrame* AddOpenQuestLog(TutorialEvent* event, const char* name, const char* message,
                                  TutorialDialogue* dialogue, PointingArrow* arrow,
                                  MainViewNavigator* navigator) {
    engine::GameObject* menuButton = UiObject("Screens/Main/Panels/MenuButton");
    auto* frame = AddFrame<QuestButtonFrame>(event, name);
    frame->tutorialDialogue = dialogue;
    frame->dialogueData = Message(message);
    frame->arrow = arrow;
    frame->arrowData = {menuButton, {0, -1, 0}, 40, 0};
    // The menu button serves twice, as the arrow's target and as the way to its panel group. It
    // may be null, so the group is looked up only when the button was found.
    frame->QuestButtonParent = menuButton ? menuButton->GetComponentInParent<UIParent>() : nullptr;
    frame->mainViewNav = navigator;
    return frame;
}

// The lesson that has the player go to the first listed quest of a kind.
void AddGoToQuest(TutorialEvent* event, const char* name, const char* message, QuestType kind,
                  TutorialDialogue* dialogue, PointingArrow* arrow) {
    auto* frame = AddFrame<QuestFrame>(event, name);
    frame->dialogueData = Message(message);
    frame->tutorialDialogue = dialogue;
    frame->arrow = arrow;
    // The arrow gets no target here, since the quest's entry is not known while the tutorial is
    // built; the frame receives the kind of quest instead.
    frame->arrowData = {nullptr, {0, -1, 0}, 40, 0};
    frame->questTypeToEnable = static_cast<int>(kind);
}

// Unlike the other quest helpers this one sets no dialogue and no message: the frame gets just the
// arrow and the kind of quest to claim.
ClaimQuestButtonFrame* AddClaimQuest(TutorialEvent* event, const char* name, QuestType kind,
                                     PointingArrow* arrow) {
    auto* frame = AddFrame<ClaimQuestButtonFrame>(event, name);
    frame->arrowData = {nullptr, {0, -1, 0}, 40, 0};
    frame->arrow = arrow;
    frame->questTypeToEnable = static_cast<int>(kind);
    return frame;
}

// The breeding lesson shows its panel group; here the breeding panels are a screen of their own, which
// the group opens, so adding the cub leaves it for the habitats as it does outside the lesson.
class BreedScreenGroup : public UIParent {
public:
    // Filled by AddBreeding, and empty when the scene has no breeding panels; ShowChildren then
    // still changes the view. Held as a Ref, so panels destroyed in the meantime read as null.
    engine::Ref<UIParent> breedPanels;

    // The screen's panels at once, so the lesson finds the pickers filled when it locks them.
    void ShowChildren() override {
        // The view changes first and the panels are shown right after it in the same call, so the
        // caller finds them up when ShowChildren returns.
        if (auto* ui = SceneObject<MainSceneUIManager>()) ui->ChangeView(ViewNames::Breed, false);
        if (UIParent* panels = breedPanels.Get()) panels->Show();
    }
    // Does nothing on purpose: a hide on this group leaves the breeding screen as it is, and going
    // elsewhere is left to the change of view.
    void HideChildren() override {}
};

// The lesson that has the player feed a wolf until it is grown up.
void AddFeedWolf(TutorialEvent* event, const char* name, const char* message, CharEntityID wolf,
                 TutorialDialogue* dialogue, PointingArrow* arrow) {
    engine::GameObject* feedButton = UiObject("Screens/Habitat/HabitatUI/Feed/FeedButton");
    auto* frame = AddFrame<FeedWolfFrame>(event, name);
    frame->tutorialDialogue = dialogue;
    frame->dialogueData = Message(message);
    frame->arrow = arrow;
    frame->arrowData = {feedButton, {0, -1, 0}, 40, 0};
    // The wolf is named by its id and not by a pointer, so it need not exist yet: the chest's wolf
    // arrives many lessons after this frame is built.
    frame->charEntityID = wolf;
    frame->feedButtonParent = feedButton ? feedButton->GetComponentInParent<UIParent>() : nullptr;
    frame->habCamera = SceneObject<HabitatCamera>();
    frame->skillTransView = SceneObject<SkillTransformationView>();
    frame->currencyUIManager = SceneObject<CurrencyUIManager>();
    frame->habUI = SceneObject<HabitatUI>();
}

// The lesson that has the player leave the habitats for the world.
void AddBackToMain(TutorialEvent* event, const char* name, const char* message, TutorialDialogue* dialogue,
                   PointingArrow* arrow, PreyMonitor* prey, HabitatCamera* habitatCamera) {
    auto* frame = AddFrame<ReturnToMainMenuFrame>(event, name);
    frame->dialogueData = Message(message);
    frame->arrowData = {UiObject("Screens/Habitat/Panels/ReturnToMain"), {0, -1, 0}, 40, 0};
    frame->tutorialDialogue = dialogue;
    frame->arrow = arrow;
    frame->mainView = SceneObject<MainView>();
    // The same path gives the arrow its target and the frame its group, so the two must be changed
    // together if the button moves.
    frame->returnButton = UiGroupOf("Screens/Habitat/Panels/ReturnToMain");
    frame->preyMonitor = prey;
    frame->habCam = habitatCamera;
    // This group sits on the Main screen, where the lesson leads, whereas the return button sits
    // on the Habitat screen.
    frame->meatParent = UiGroupOf("Screens/Main/CurrencyBar/MeatParent/Meat");
}

// The chest's wolf is a cub, in a habitat of its own: fed until it is grown up, it and the first wolf
// breed the player's first cub, whose arrival is the first wait that gems skip.
void AddBreeding(TutorialEvent* event, TutorialDialogue* dialogue, PointingArrow* arrow, HabitatUI* habitatUI,
                 HabitatCamera* habitatCamera) {
    // The id (1, 0) stands for the chest's wolf; the player's first wolf is (0, 0), fed in an
    // earlier lesson. Feeding comes before the two frames below because they need this wolf grown
    // up.
    AddFeedWolf(event, "FeedChestWolf", "FeedChestWolf", CharEntityID(1, 0), dialogue, arrow);

    auto* select = AddFrame<SelectAdultWolfFrame>(event, "ShowGrownWolf");
    select->dialogueData = Message("ShowGrownWolf");
    select->arrowData = {UiObject("Screens/Habitat/HabitatUI/WolfRow"), {0, -1, 0}, 40, 0};
    select->tutorialDialogue = dialogue;
    select->arrow = arrow;
    select->habitatUI = habitatUI;
    select->habCamera = habitatCamera;
    // The drag runs along x from 4 to -4, a path of 8 units centred on zero with no vertical part.
    select->dragFrom = {4, 0, 0};
    select->dragTo = {-4, 0, 0};

    auto* breedScreen = SceneObject<BreedUIParent>();
    auto* breed = AddFrame<BreedingFrame>(event, "Breed");
    // One frame covers the whole breeding lesson, so it takes five messages: the entry, the left
    // parent, the right parent, the breed button and adding the cub to a habitat.
    breed->entryDialogueData = Message("Breed");
    breed->leftParentDialogue = Message("BreedLeft");
    breed->rightParentDialogue = Message("BreedRight");
    breed->breedDialogueData = Message("BreedPress");
    breed->addToHabitatDialogue = Message("BreedAdd");
    // Both parent arrows are left without a target, while the two arrows after them point at fixed
    // elements of the breeding screen.
    breed->leftParentArrowData = {nullptr, {0, -1, 0}, 40, 0};
    breed->rightParentArrowData = {nullptr, {0, -1, 0}, 40, 0};
    breed->breedArrowData = {UiObject("Screens/Breed/Panels/Parts/Child/Action"), {0, -1, 0}, 40, 0};
    breed->addToHabitatArrowData = {UiObject("Screens/Breed/Panels/Parts/NewWolf/Add"), {0, -1, 0}, 40, 0};
    breed->arrow = arrow;
    breed->tutorialDialogue = dialogue;
    breed->breedController = SceneObject<BreedController>();
    breed->habitatView = SceneObject<HabitatView>();
    // Without a breeding screen the two pickers keep their default values; the frame is added to
    // the list all the same.
    if (breedScreen) {
        breed->leftBreedCharacterSelectUI = breedScreen->leftParentSelect;
        breed->rightBreedCharacterSelectUI = breedScreen->rightParentSelect;
    }
    breed->currencyUIManager = SceneObject<CurrencyUIManager>();
    // Made directly and not through AddFrame, because it is a panel group for the lesson to show
    // and not a lesson: it lives under the event's object but stays out of the frame list.
    auto* breedScreenGroup =
        engine::CreateObject("TutorialBreedScreen", &event->Owner())->AddComponent<BreedScreenGroup>();
    breedScreenGroup->breedPanels = breedScreen;
    // The lesson is given this stand-alone group in place of the breeding panels themselves, so
    // that showing it passes through ShowChildren and opens the Breed view.
    breed->breedParent = breedScreenGroup;

    // Built before the scene's services are installed: found in the scene.
    auto* framework = SceneObject<UIFramework>();
    // `timeDelay` is held under a more general type, hence the cast. `bar` ends up null both when
    // there is no framework and when the object is not a TimeDelayUI.
    auto* bar = framework ? dynamic_cast<TimeDelayUI*>(framework->timeDelay.Get()) : nullptr;
    auto* supplies = SceneObject<SupplyContainer>();
    auto* skip = AddFrame<GemPurchaseFrame>(event, "SkipArrival");
    skip->arrowData = {UiObject("Screens/Habitat/TimeDelay/Skip"), {0, -1, 0}, 40, 0};
    skip->arrow = arrow;
    skip->tutorialDialogue = dialogue;
    skip->dialogueData = Message("SkipArrival");
    // The gem supply is read out of the container now, so the container must have it in place
    // before the tutorial is built.
    skip->gemSupply = supplies ? supplies->Gems : nullptr;
    skip->habitatCamera = habitatCamera;
    skip->timeDelay = bar;
}

}  // namespace

void RegisterTutorialTemplates() {
    // The factory needs no capture, since the name is a constant that lives as long as the
    // program.
    engine::Prefabs::Register(MARKER_TEMPLATE, [](engine::GameObject* parent) {
        engine::GameObject* marker = engine::CreateObject(MARKER_TEMPLATE, parent);
        marker->AddComponent<ExplodingWaypoint>();
        return marker;
    });
}

// Works in three stages: the shared speech panel, arrow and skip button; the scene lookups and the
// frames in playing order; and last the cleanup frame, which needs buttons gathered along the way.
// It expects the screens under their usual paths, because the targets of the arrows are resolved
// here and not when a lesson starts.
TutorialEventHolder* BuildMainTutorial(engine::GameObject* uiRoot, engine::Camera* mainCamera) {
    engine::GameObject* speech = Node(uiRoot, "TutorialDialogue");
    auto* dialogue = speech->AddComponent<TutorialDialogue>();
    dialogue->belongsToView = true;
    // Title and text are Faded nodes, so they start inactive at alpha 0 and nothing of the panel
    // is visible until it is shown.
    dialogue->titleLabel = TermLabel(Faded(speech, "Title"), "Label", {});
    dialogue->dialogueLabel = TermLabel(Faded(speech, "Text"), "Label", {});

    engine::GameObject* arrowObject = Node(uiRoot, "PointingArrow");
    // The sprite sits on a fading child while the PointingArrow component sits on the parent, so
    // the picture can fade apart from the object that carries the arrow's logic.
    Faded(arrowObject, "ArrowSprite")->AddComponent<engine::ui::Sprite>()->spriteName = "tutorial_arrow";
    auto* arrow = arrowObject->AddComponent<PointingArrow>();
    arrow->gameCamera = mainCamera;
    // Switched off once its component and camera are set, so no arrow shows before a lesson wants
    // it.
    arrowObject->SetActive(false);

    // Starts hidden, as FadedButton leaves it. The name and the place directly under the UI root
    // matter: WireMainTutorialHandOff finds the button by them.
    engine::ui::Button* skip = FadedButton(uiRoot, "TutorialSkipButton", "Tutorial/Skip");

    engine::GameObject* holderObject = engine::CreateObject("TutorialEventHolder");
    holderObject->AddComponent<MainTutorialHub>();
    auto* holder = holderObject->AddComponent<TutorialEventHolder>();
    holder->dataKeyPrefix = "TutorialEventHolder_";
    engine::GameObject* eventObject = engine::CreateObject("TutorialMainScene", holderObject);
    auto* event = eventObject->AddComponent<TutorialEvent>();
    event->uniqueEventName = "tutorialmainscene";

    // Looked up once and shared by the frames below. The touch camera is taken from the
    // navigator's own object, so it is null whenever the navigator is.
    auto* navigator = SceneObject<MainViewNavigator>();
    auto* worldTouch = navigator ? navigator->Owner().GetComponent<engine::TouchCamera>() : nullptr;
    auto* prey = SceneObject<PreyMonitor>();
    auto* labels = SceneObject<UIOverlayDisplayer>();
    auto* toggler = SceneObject<UIParentToggler>();
    auto* battleOverlays = SceneObject<BattleOverlayManager>();
    auto* habitatUI = SceneObject<HabitatUI>();
    auto* habitatCamera = SceneObject<HabitatCamera>();

    // First in the list, so it has the navigator, touch camera, prey monitor and overlays in hand
    // before any lesson runs.
    auto* init = AddFrame<InitializeTutFrame>(event, "InitializeTutorial");
    init->uiParentToggler = toggler;
    init->battleOverlayManager = battleOverlays;
    init->nav = navigator;
    init->uiOverlayDisplayer = labels;
    init->touchCam = worldTouch;
    init->preyMonitor = prey;

    // Early, so a player who quits from here on carries on instead of seeing the lessons again.
    auto* showSkip = AddFrame<ToggleTutorialFrame>(event, "ShowSkipButton");
    showSkip->skipButton = skip;
    // The frame refers back to the event that lists it, as it acts on the tutorial as a whole and
    // not on one lesson.
    showSkip->tutorial = event;

    auto* welcome = AddFrame<SimpleDialogueFrame>(event, "Welcome");
    welcome->dialogueData = Message("Welcome");
    welcome->tutorialDialogue = dialogue;
    welcome->habitatUI = habitatUI;
    welcome->habitatCamera = habitatCamera;

    auto* walk = AddFrame<MoveToPointsFrame>(event, "MoveToPoint");
    walk->dialogueData = Message("Move");
    walk->tutorialDialogue = dialogue;
    walk->arrow = arrow;
    // Made without a parent, so its position is a world position and no transform above it can
    // shift it.
    engine::GameObject* walkPoint = engine::CreateObject("TutorialWalkPoint");
    // On the ground plane this lies about 8.5 units from the origin, the square root of 36 + 36.
    walkPoint->transform.SetPosition(FIRST_WALK_POINT);
    walk->point1 = walkPoint;
    walk->MoveToPointEffectTut = MARKER_TEMPLATE;
    walk->mainViewNavigator = navigator;
    walk->touchCam = worldTouch;

    // Only the object name and the message tell this apart from the later openings of the quest
    // log: here the texts are "Tutorial/QuestLog/Title" and "Tutorial/QuestLog/Text".
    AddOpenQuestLog(event, "OpenQuestLog", "QuestLog", dialogue, arrow, navigator);

    // Comes after the log is opened, since the quest it leads to is listed there.
    AddGoToQuest(event, "GoToHuntQuest", "HuntQuest", QuestType::HUNT, dialogue, arrow);

    auto* rabbit = AddFrame<ClickRabbitFrame>(event, "TapRabbit");
    rabbit->mainViewNavigator = navigator;
    rabbit->preyMonitor = prey;
    // The target is left open because the rabbit is an animal in the world and not a panel
    // element; the third value is 1.5 here against 40 for the arrows on panels.
    rabbit->arrowData = {nullptr, {0, -1, 0}, 1.5f, 0};
    rabbit->arrow = arrow;

    // The rabbit's chase asks for one good tap: the lesson holds the world still for it and waits
    // until the hunt is over, so the tutorial ends back in the Normal state.
    auto* hunt = SceneObject<HuntState>();
    auto* kill = AddFrame<HuntKillFrame>(event, "HuntRabbit");
    // Taken from the hunt state at build time, so the state must already hold its handler; without
    // a hunt state the frame gets null.
    kill->qteHandler = hunt ? hunt->quickTimeManager.Get() : nullptr;

    // The hunt's quest is done: its notice's claim opens the quest log, where it is claimed at once.
    engine::ui::Button* laterButton = UiButton("QuestAchieved/Later");
    auto* questDone = AddFrame<ClaimQuestFrame>(event, "QuestDone");
    questDone->dialogueData = Message("QuestDone");
    questDone->tutorialDialogue = dialogue;
    questDone->arrow = arrow;
    questDone->arrowData = {UiObject("QuestAchieved/Claim"), {0, -1, 0}, 40, 0};
    // Kept in a local because the cleanup at the end needs the very same button to switch it on
    // again.
    questDone->laterButton = laterButton;
    AddClaimQuest(event, "ClaimHuntQuest", QuestType::HUNT, arrow);

    engine::GameObject* habitatButton = UiObject("Screens/Main/BottomLeft/HabitatButton");
    auto* habitatView = SceneObject<HabitatView>();
    auto* toHabitats = AddFrame<FeedButtonFrame>(event, "OpenHabitats");
    toHabitats->habitatView = habitatView;
    toHabitats->feedButtonDialogueData = Message("Habitats");
    toHabitats->feedButtonPointArrowData = {habitatButton, {0, -1, 0}, 40, 0};
    toHabitats->tutorialDialogue = dialogue;
    toHabitats->arrow = arrow;
    // The button and its group are both derived from one lookup, and both are null when the
    // habitat button is not found.
    toHabitats->habitatButton = habitatButton ? habitatButton->GetComponent<engine::ui::Button>() : nullptr;
    toHabitats->habitatButtonParent =
        habitatButton ? habitatButton->GetComponentInParent<UIParent>() : nullptr;

    // The new player's first wolf is one level short of grown up.
    AddFeedWolf(event, "FeedWolf", "Feed", CharEntityID(0, 0), dialogue, arrow);

    // Returns the player to the Main screen, because the menu button for the next lesson is found
    // there.
    AddBackToMain(event, "BackToMain", "BackToMain", dialogue, arrow, prey, habitatCamera);

    // Claiming the wolf quest, the second of the level-1 quests, is the first level-up: it fills the
    // quest log's first chest, opened after the battle, and brings the first battle quest.
    AddOpenQuestLog(event, "OpenQuestLogToClaim", "Claim", dialogue, arrow, navigator);
    AddClaimQuest(event, "ClaimWolfQuest", QuestType::WOLF_LEVEL, arrow);

    // Has to follow the claim directly, as that claim is what raises the level this frame talks
    // about.
    auto* levelUp = AddFrame<PostCutsceneFrame>(event, "LevelUp");
    levelUp->arrow = arrow;
    levelUp->tutorialDialogue = dialogue;
    levelUp->tutorialDialogueData = Message("LevelUp");
    levelUp->playerLevelUpPanel = SceneObject<PlayerLevelUpPanel>();

    AddOpenQuestLog(event, "OpenQuestLogForBattle", "BattleLog", dialogue, arrow, navigator);
    AddGoToQuest(event, "GoToBattleQuest", "BattleQuest", QuestType::BATTLE, dialogue, arrow);

    // Fetched once and given to both battle frames, so the start and the fight deal with the same
    // escape button.
    engine::ui::Button* escape = UiButton("Battle/Escape/Button");
    auto* battleStart = AddFrame<BattleStartFrame>(event, "StartBattle");
    battleStart->arrowData = {UiObject("Battle/Start/Button"), {0, -1, 0}, 40, 0};
    battleStart->arrow = arrow;
    battleStart->dialogueData = Message("BattleStart");
    battleStart->tutorialDialogue = dialogue;
    battleStart->escapeButton = escape;

    // The chest buttons stay off from the battle's end until the cleanup.
    std::vector<engine::ui::Button*> chestButtons = {UiButton("Screens/Main/ChestSlots/ChestButton"),
                                                     UiButton("Screens/Main/ChestSlots/Arrow")};
    auto* fight = AddFrame<BattleFrame>(event, "Battle");
    fight->arrowData = {UiObject("Battle/AbilityBar/Slot0"), {0, -1, 0}, 40, 0};
    fight->arrow = arrow;
    fight->dialogueData = Message("Battle");
    fight->tutorialDialogue = dialogue;
    fight->battleController = SceneObject<TurnBasedBattleController>();
    fight->abilitySelectionHandler = SceneObject<PlayerAbilitySelectionHandler>();
    fight->playerActionSelectionHandler = SceneObject<PlayerActionSelectionHandler>();
    // The vector may hold nulls for paths that were not found. They are dropped here and again for
    // the cleanup, so both frames list the same buttons and whatever the fight switches off can be
    // switched on again.
    for (engine::ui::Button* button : chestButtons)
        if (button) fight->chestToggleButtons.emplace_back(button);
    fight->preyMonitor = prey;
    fight->escapeButton = escape;

    // The chest's wolf goes into a habitat, which the lesson shows before going back to the world.
    AddOpenQuestLog(event, "OpenQuestLogForChest", "ChestLog", dialogue, arrow, navigator);
    auto* openChest = AddFrame<OpenChestFrame>(event, "OpenChest");
    openChest->arrowData = {UiObject("Quests/Progress/Chest/Open"), {0, -1, 0}, 40, 0};
    openChest->arrow = arrow;
    openChest->tutorialDialogue = dialogue;
    openChest->dialogueData = Message("Chest");
    openChest->uiManager = SceneObject<MainSceneUIManager>();
    openChest->currencyManager = SceneObject<CurrencyUIManager>();
    // Appends four frames at this point: feeding the chest's wolf, showing it grown, breeding, and
    // skipping the wait. They rely on the wolf from the chest, so they cannot come before
    // OpenChest.
    AddBreeding(event, dialogue, arrow, habitatUI, habitatCamera);
    AddBackToMain(event, "BackToMainAfterBreeding", "BackFromBreeding", dialogue, arrow, prey, habitatCamera);

    // Created under the event's object but not with AddFrame, which would make it one more lesson
    // in the list; the event gets it through `cleanupFrame` instead.
    auto* cleanup = engine::CreateObject("Cleanup", eventObject)->AddComponent<CleanupFrame>();
    cleanup->battleOverlayManager = battleOverlays;
    cleanup->mainSceneUIManager = SceneObject<MainSceneUIManager>();
    cleanup->parentToggler = toggler;
    cleanup->mainViewNav = navigator;
    cleanup->skipButton = skip;
    cleanup->battleAI = SceneObject<BattleAI>();
    cleanup->preyMonitor = prey;
    cleanup->currencyUIManager = SceneObject<CurrencyUIManager>();
    for (engine::ui::Button* button : chestButtons)
        if (button) cleanup->buttonsToReEnable.emplace_back(button);
    // The quest notice's later button stays off after its lesson.
    if (laterButton) cleanup->buttonsToReEnable.emplace_back(laterButton);
    // Set last, when the frame has its managers and its full list of buttons to switch on.
    event->cleanupFrame = cleanup;
    return holder;
}

// Gives only the bare component; its holder, UI and models stay unset until
// WireMainTutorialHandOff fills them in.
MainSceneEventController* CreateMainTutorialHandOff() {
    return engine::CreateObject("MainSceneEventController")->AddComponent<MainSceneEventController>();
}

void WireMainTutorialHandOff(MainSceneEventController* controller, TutorialEventHolder* holder,
                             engine::GameObject* uiRoot, MainSceneUIManager* mainUI) {
    // If the controller, the holder or the UI root is null, nothing is wired at all. `mainUI` is
    // not part of the test and is handed over even when null.
    if (!controller || !holder || !uiRoot) return;
    engine::Engine& engine = engine::Engine::Get();
    controller->eventHolder = holder;
    controller->mainUI = mainUI;
    controller->oversightModel = engine.FindObjectOfType<OversightModel>(true);
    controller->dailyRewardTimer = engine.FindObjectOfType<DailyRewardTimer>(true);
    // Searched by the name BuildMainTutorial gave it, so this has to run after that function. If
    // the button is not there, the controller still keeps the holder and models set above.
    if (engine::Transform* skip = uiRoot->transform.Find("TutorialSkipButton")) {
        controller->tutorialSkipButton = &skip->Owner();
        // The handler goes through CallWhileAlive, so a click after the controller is destroyed
        // does nothing. Each run of this function adds another handler; wire once, or one click
        // would call SkipTutorial twice.
        if (auto* button = skip->Owner().GetComponent<engine::ui::Button>())
            button->onClick.Add(CallWhileAlive(controller, &MainSceneEventController::SkipTutorial));
    }
}

}  // namespace Kestrune
