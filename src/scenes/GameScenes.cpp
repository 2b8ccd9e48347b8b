/*
 * Holds the builders that fill the Init, Trans and main scenes with objects, and registers them by
 * name together with the Start scene's builder. Init makes the objects meant to persist, Trans
 * makes the loading screen and room panel, and the main scene brings together player data,
 * screens, world, game states, store and tutorial. Builders return small structs of pointers,
 * which later steps use to connect parts made earlier. Order therefore matters: several steps
 * search the scene for objects, or read pointers, that an earlier step must have produced.
 */
#include "scenes/GameScenes.h"

#include "app/BattleState.h"
#include "app/DebugConsole.h"
#include "app/HuntState.h"
#include "app/Init.h"
#include "app/MainSceneGameManager.h"
#include "app/NormalState.h"
#include "app/OversightModel.h"
#include "app/PreHuntState.h"
#include "app/RandomFacts.h"
#include "app/SceneNames.h"
#include "app/StateMachine.h"
#include "app/StoryBoardState.h"
#include "app/Trans.h"
#include "app/TransDDOL.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeSpeedup.h"
#include "core/util/AndroidBackEventManager.h"
#include "core/util/DeveloperMode.h"
#include "core/util/FrameRateDisplayer.h"
#include "core/util/FramerateTest.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/i18n/Term.h"
#include "engine/navigation/WorldGeometry.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TweenAlpha.h"
#include "online/ChooseRoomPanel.h"
#include "online/InactivePlayerHandler.h"
#include "online/LostConnectionHandler.h"
#include "online/PhotonConnector.h"
#include "online/RoomNameUtility.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/rewards/RewardScreenController.h"
#include "qte/QTEHandlerMain.h"
#include "scenes/AnalyticsLoggers.h"
#include "scenes/AreaScene.h"
#include "scenes/BattleScene.h"
#include "scenes/ChestScreens.h"
#include "scenes/CreaturePrefabs.h"
#include "scenes/CutsceneScene.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/OfferObjects.h"
#include "scenes/QuestScreens.h"
#include "scenes/QuickTimeUI.h"
#include "scenes/RoomObjects.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTemplates.h"
#include "scenes/SocialObjects.h"
#include "scenes/StartScene.h"
#include "scenes/StoreObjects.h"
#include "scenes/TreasureScene.h"
#include "scenes/TutorialGates.h"
#include "scenes/TutorialScene.h"
#include "scenes/UiBuilders.h"
#include "scenes/WolfPrefabs.h"
#include "scenes/WorldScene.h"
#include "services/ads/AdMobButton.h"
#include "services/ads/AdMobManager.h"
#include "services/config/FirebaseInitialize.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "services/config/SegmentationController.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/InactivityTimer.h"
#include "ui/widgets/MultipleButtonPressDetector.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/EnergyRefillPopup.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "world/AreaPreyActivityController.h"
#include "world/AreaUnlockController.h"
#include "world/FollowView.h"
#include "world/HuntCameraSettings.h"
#include "world/MainViewNavigator.h"
#include "world/PreyMonitor.h"
#include "world/TreasureAssets.h"

namespace Kestrune {

namespace {

using engine::GameObject;

GameObject* Child(GameObject* parent, const char* name) {
    return engine::CreateObject(name, parent);
}

// ---- Shared -------------------------------------------------------------------------------------

// Every scene has one, by name and tag: the loader puts its overlays under it.
GameObject* BuildUiRoot() {
    // The tag is what later steps in the main scene search by, so it must be set before any of
    // them run.
    GameObject* root = engine::CreateObject("UI Root");
    root->SetTag("UI Root");
    return root;
}

// The two overlays covering a scene switch: the fade-in darkens before activation, the fade-out clears the
// new scene and then goes away.
void RegisterFadeTemplates() {
    const auto overlay = [](GameObject* parent, const char* name, float from, float to) {
        GameObject* root = engine::CreateObject(name, parent);
        auto* cover = root->AddComponent<engine::ui::Sprite>();
        cover->spriteName = "black";
        // The cover starts at the tween's first value, so it is already right before the tween has
        // run. Without this the fade-out could show the new scene for a moment and then jump to
        // black.
        cover->SetAlpha(from);
        auto* fade = root->AddComponent<engine::ui::TweenAlpha>();
        fade->from = from;
        fade->to = to;
        fade->duration = 0.4f;
        return fade;
    };
    // The helper is captured by copy because the registered functions outlive this one; a
    // reference to the local lambda would dangle. This overlay goes from 0 to 1 and has no finish
    // handler, so it stays black after its 0.4 seconds.
    engine::Prefabs::Register(
        "FadeInGui", [overlay](GameObject* parent) { return &overlay(parent, "FadeInGui", 0, 1)->Owner(); });
    engine::Prefabs::Register("FadeOutGui", [overlay](GameObject* parent) {
        engine::ui::TweenAlpha* fade = overlay(parent, "FadeOutGui", 1, 0);
        // Gone once the new scene shows.
        engine::Ref<GameObject> self(&fade->Owner());
        // The handler checks a Ref because the overlay may already have been destroyed some other
        // way before the tween ends; then there is nothing left to remove.
        fade->AddFinishedOnce([self] {
            if (self) engine::Destroy(self.Get());
        });
        return &fade->Owner();
    });
}

// ---- Init -----------------------------------------------------------------------------------------

// The persistent object: the scene loader now, the sound service later.
InitSceneParts BuildScriptsDDOL() {
    GameObject* scripts = engine::CreateObject("ScriptsDDOL");
    scripts->SetTag("ScriptsDDOL");
    auto* loader = scripts->AddComponent<TransDDOL>();
    scripts->AddComponent<AndroidBackEventManager>();
    // The connection guards hear the room, the pause and every scene load from here.
    scripts->AddComponent<InactivityTimer>();
    scripts->AddComponent<InactivePlayerHandler>();
    AddAdsKeepOpen(*scripts);
    scripts->AddComponent<LostConnectionHandler>();
    // The sound service's three sources, in order: effects, music, second music.
    for (int i = 0; i < 3; ++i) scripts->AddComponent<engine::AudioSource>();
    auto* sound = scripts->AddComponent<SoundManager>();
    sound->AssignClips(engine::AudioClipLibrary::Shared());
    // The third entry is the ads manager, which does not exist yet; BuildInitScene fills it in
    // before the parts are registered.
    return {loader, sound, nullptr};
}

void BuildBoot() {
    engine::CreateObject("Init")->AddComponent<Init>();
}

// The outside services' start-up and remote switches, and the rewarded ads, which persist.
Ads::AdMobManager* BuildOutsideServices() {
    GameObject* firebase = engine::CreateObject("Firebase");
    firebase->AddComponent<FirebaseInitialize>();
    firebase->AddComponent<FirebaseRemoteConfig>();
    return engine::CreateObject("AdMobManager")->AddComponent<Ads::AdMobManager>();
}

void BuildInitScene() {
    BuildUiRoot();
    // The parts collect the loader, the sound service and then the ads manager, and go to
    // registration last, so the services are registered with all three pointers set. The Init
    // object is created just before that.
    InitSceneParts parts = BuildScriptsDDOL();
    parts.ads = BuildOutsideServices();
    BuildBoot();
    RegisterInitSceneServices(parts);
}

// ---- Trans ----------------------------------------------------------------------------------------

struct TransUi {
    // Carries the pieces of the loading UI that the Trans component needs, since that component is
    // created afterwards on a separate object.
    GameObject* loading;
    GameObject* homeButton;
    DynamicLocalizedUILabel* factsLabel;
};

TransUi BuildTransUi() {
    GameObject* root = BuildUiRoot();
    Child(root, "UIFramework")->AddComponent<UIFramework>()->uiRoot = root;
    GameObject* loading = Child(root, "Loading");
    GameObject* factsObject = Child(loading, "FactsLabel");
    factsObject->AddComponent<engine::ui::Label>();
    auto* facts = factsObject->AddComponent<DynamicLocalizedUILabel>();
    Child(loading, "LoadingLabel");
    GameObject* roomPanel = Child(root, "RoomPanel");
    auto* chooser = roomPanel->AddComponent<ChooseRoomPanel>();
    GameObject* list = Child(roomPanel, "RoomList");
    chooser->roomListGrid = list->AddComponent<engine::ui::Grid>();
    GameObject* input = Child(roomPanel, "RoomNameInput");
    // The label, the collider and the text input share one object: the label shows the typed text
    // and the collider gives the field an area to touch.
    input->AddComponent<engine::ui::Label>();
    input->AddComponent<engine::ui::BoxCollider>();
    chooser->roomNameInput = input->AddComponent<engine::ui::TextInput>();
    engine::ui::Button* create =
        ButtonOn(Child(roomPanel, "CreateRoomButton"), engine::i18n::Term("Room_Create"));
    create->onClick.Add(CallWhileAlive(chooser, &ChooseRoomPanel::CreateRoom));
    chooser->createRoomButton = create;
    GameObject* home = Child(root, "HomeButton");
    Child(home, "Button");
    return {loading, home, facts};
}

void BuildLoadingScreen(const TransUi& ui) {
    // The camera on the display wolf; the loader and the room panel change how far it sees.
    GameObject* cameraObject = engine::CreateObject("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform.SetPosition({0, 1.5f, -6});
    // The camera stands at z = -6, so looking along positive z a far plane of 20 reaches to z =
    // 14, and anything beyond is cut off.
    cameraObject->AddComponent<engine::Camera>()->SetFarClipPlane(20);
    GameObject* spawnPoint = engine::CreateObject("SpawnPoint");
    GameObject* loader = engine::CreateObject("Trans");
    loader->AddComponent<PhotonConnector>();
    loader->AddComponent<RandomFacts>();
    auto* trans = loader->AddComponent<Trans>();
    trans->spawnPoint = spawnPoint;
    trans->factsLabel = ui.factsLabel;
    trans->loadingParent = ui.loading;
    trans->homeButton = ui.homeButton;
}

void BuildTransScene() {
    // The wolf services come before the loading screen, and the UI is built before the loader
    // because the loader is handed its labels and objects.
    BuildWolfServices();
    BuildLoadingScreen(BuildTransUi());
    RegisterTransSceneServices(engine::Engine::Get());
}

// ---- MainScene ------------------------------------------------------------------------------------

struct MainWorld {
    // These pointers do not own anything. The monitor, spawner and area controller stay null when
    // there is no world geometry, and the camera and navigator stay null when no camera rig was
    // built, so users of this struct must allow for that.
    PreyMonitor* preyMonitor;
    AreaPreyActivityController* preySpawner;
    AreaUnlockController* areaUnlock;
    ProgressQuestController* progressQuests;
    EnergyContainer* energy;
    MainSceneUIManager* mainUI;
    engine::Camera* mainCamera;
    MainViewNavigator* navigator;
    StationaryLookAtCamera* lookAtCamera;
};

// The player-model hub and the currency store come first, so the starting wolf exists before any other
// creation step of the scene.
struct PlayerModels {
    SupplyContainer* supplies;
    ProgressQuestController* progressQuests;
};

PlayerModels BuildPlayerModels() {
    GameObject* models = engine::CreateObject("PlayerModels");
    GameObject* oversight = Child(models, "Oversight");
    oversight->AddComponent<OversightModel>();
    oversight->AddComponent<SegmentationController>();
    // The quest controllers are added to the oversight object here, so this must run before the
    // lookup below, which would otherwise return null. The supplies object is created after them,
    // since the entries of the returned list are evaluated from left to right.
    BuildQuestControllers(oversight);
    return {Child(models, "Supplies")->AddComponent<SupplyContainer>(),
            oversight->GetComponent<ProgressQuestController>()};
}

// The sprite and collider sit on the button's object, while the caption is a child with its own
// label. The caption is set as plain text, not as a translation term.
engine::ui::Button* AddButton(GameObject* parent, const char* name, const char* caption) {
    GameObject* object = Child(parent, name);
    object->AddComponent<engine::ui::Sprite>();
    object->AddComponent<engine::ui::BoxCollider>();
    auto* button = object->AddComponent<engine::ui::Button>();
    Child(object, "Label")->AddComponent<engine::ui::Label>()->SetText(caption);
    return button;
}

// The energy refill offer, made under the UI root whenever energy cannot pay.
GameObject* BuildEnergyRefillPopup(GameObject* parent) {
    GameObject* root = Child(parent, "EnergyRefillPopup");
    auto* popup = root->AddComponent<EnergyRefillPopup>();
    popup->refillCostLabel = Child(root, "Cost")->AddComponent<engine::ui::Label>();
    GameObject* countdown = Child(root, "Countdown");
    countdown->AddComponent<engine::ui::Label>();
    auto* countdownUI = countdown->AddComponent<CountdownTimerUI>();
    countdownUI->timerDisplay = countdown->AddComponent<DynamicLocalizedUILabel>();
    popup->countdownTimerUI = countdownUI;
    popup->spendButton = AddButton(root, "Spend", "Refill");
    engine::ui::Button* watch = AddButton(root, "WatchAd", "Watch");
    popup->adMobButton = &watch->Owner();
    auto* ad = watch->Owner().AddComponent<Ads::AdMobButton>();
    ad->adName = "EnergyRefill";
    ad->beginAdButton = watch;
    // The container is the button's own object, so whatever the ad component does to it leaves the
    // refill button, the VIP panel and the close button alone.
    ad->buttonContainer = &watch->Owner();
    GameObject* vip = Child(root, "BecomeVIP");
    // The VIP shop button is a child of this panel, so both appear and disappear together.
    popup->becomeVIPPanel = vip;
    popup->goToVIPShopButton = AddButton(vip, "GoToVIPShop", "VIP");
    popup->closeButton = AddButton(root, "Close", "X");
    MarkBackButton(popup->closeButton.Get(), true);
    return root;
}

// The developer console and the debug aids (frame rate, F for five times speed), only in developer
// mode: three quick presses on the console button show its input.
void BuildDebugConsole(GameObject* uiRoot) {
    GameObject* root = Child(uiRoot, "DevConsole");
    auto* console = root->AddComponent<DebugConsole>();
    auto* detector = root->AddComponent<MultipleButtonPressDetector>();
    // The press button is a sibling of the input window, not a child, so it can still be pressed
    // while the window is hidden.
    detector->uiButton = AddButton(root, "ConsoleButton", "...");
    console->clickDetector = detector;
    GameObject* window = Child(root, "Window");
    GameObject* input = Child(window, "Input");
    input->AddComponent<engine::ui::Sprite>();
    input->AddComponent<engine::ui::BoxCollider>();
    input->AddComponent<engine::ui::Label>();
    auto* field = input->AddComponent<engine::ui::TextInput>();
    field->defaultText = "command";
    console->inputWindow = window;
    console->textField = field;
    window->SetActive(false);
    // The aids have their own object beside the window, so they keep running when the console is
    // closed.
    GameObject* aids = Child(root, "DebugAids");
    aids->AddComponent<FrameRateDisplayer>();
    aids->AddComponent<FramerateTest>();
    aids->AddComponent<TimeSpeedup>();
}

struct MainUi {
    MainSceneUI screens;
    QTE::QTEHandlerMain* quickTime;
};

// The root comes first because everything else hangs below it. The cutscene step searches once for
// the level-up panel and the quest UI, so it has to follow the step that makes the screens.
MainUi BuildMainUi(GameObject* chests) {
    GameObject* root = BuildUiRoot();
    const MainSceneUI ui = BuildMainSceneScreens(root);
    QTE::QTEHandlerMain* quickTime = BuildQuickTimeUI(root);
    BuildCutscenes(root);
    BuildChestServices(chests, root, ui);
    // The mode is read once while the scene is built, so switching it on later has no effect here
    // until the scene is built again.
    if (DeveloperMode::IsOn()) BuildDebugConsole(root);
    return {ui, quickTime};
}

void WireCurrencies(SupplyContainer* supplies, const MainSceneUI& ui) {
    supplies->currencyUIManager = ui.currencyBar;
    // The shortage popups show the currency bar beside them.
    if (auto* hub = supplies->Owner().OwnerEngine().FindObjectOfType<OversightModel>(true)) {
        if (ui.foodParent) hub->foodParent = &ui.foodParent->Owner();
        if (ui.goldParent) hub->goldParent = &ui.goldParent->Owner();
        if (ui.gemsParent) hub->gemsParent = &ui.gemsParent->Owner();
    }
}

// Energy takes the UI parents themselves, whereas the hub above takes their objects. Missing ones
// are passed on as null.
void WireEnergy(EnergyContainer* energy, const MainSceneUI& ui) {
    energy->energyBarDisplay = ui.energyBar;
    energy->foodParent = ui.foodParent;
    energy->goldParent = ui.goldParent;
    energy->gemsParent = ui.gemsParent;
}

// The scripted camera of the hunt and the battle; asleep until one of them looks at something.
StationaryLookAtCamera* BuildLookAtCamera(GameObject* world) {
    GameObject* object = Child(world, "StationaryLookAtCamera");
    object->AddComponent<engine::Camera>();
    auto* camera = object->AddComponent<StationaryLookAtCamera>();
    camera->lerpSpeed = 4;
    // The whole object sleeps, so its camera does not draw over the main one; it is switched off
    // after the components are added and set.
    object->SetActive(false);
    return camera;
}

// Over the prey's shoulder while it runs, beside it as it gets away, and in front of the wolf after
// the kill.
HuntCameraSettings HuntCamera() {
    HuntCameraSettings settings;
    settings.PreyLookAtOffsetDuringHunt = {0, 0.5f, 0};
    // Offsets are side, height and depth from the subject, and negative depth is behind it. Here
    // the camera is 1.5 aside, 1.5 up and 3 back, about 3.7 units away, while it aims half a unit
    // above the prey's origin.
    settings.PreyPositionOffsetDuringHunt = {1.5f, 1.5f, -3};
    settings.PreyLookAtOffsetDuringKill = {0, 0.3f, 0};
    // Depth turns positive for the kill, so the camera moves round to the front of the prey,
    // exactly 3 units away.
    settings.PreyPositionOffsetDuringKill = {2, 1, 2};
    settings.PreyLookAtOffsetDuringEscape = {0, 0.5f, 0};
    // At 4, 3 and -6 the camera is about 7.8 units off, roughly twice the chase distance, which
    // leaves room for the prey to run out of view.
    settings.PreyPositionOffsetDuringEscape = {4, 3, -6};
    settings.wolfLookAtOffsetDuringSuccess = {0, 1, 0};
    settings.wolfPositionOffsetDuringSuccess = {0, 2, 5};
    return settings;
}

// The interface manager must not be null, because it is read without a check. The camera rig and
// the geometry may be missing: the world then lacks a main camera, or areas and prey, while
// treasures, energy and the hunt camera are still built.
MainWorld BuildWorld(MainSceneUIManager* mainUI, ProgressQuestController* progressQuests) {
    GameObject* world = engine::CreateObject("World");
    MainViewNavigator* rig = BuildWalkableWorld(world);
    MainWorld w{};
    w.mainCamera = rig ? rig->Owner().GetComponent<engine::Camera>() : nullptr;
    auto* overlays = mainUI->Owner().GetComponent<UIOverlayDisplayer>();
    if (const engine::WorldGeometry* geometry = MainWorldGeometry()) {
        // Areas come before the creatures because the spawner takes the area controller by
        // reference, and the monitor is then read from the finished spawner.
        w.areaUnlock = BuildAreas(world, *geometry, overlays);
        w.preySpawner = BuildCreatureSpawning(world, *w.areaUnlock, overlays);
        w.preyMonitor = w.preySpawner->preyMonitor.Get();
    }
    BuildTreasures(world, engine::Engine::Get().FindWithTag("UI Root"), TreasureAssets::Main());
    GameObject* services = engine::CreateObject("Services");
    w.progressQuests = progressQuests;
    w.energy = Child(services, "Energy")->AddComponent<EnergyContainer>();
    w.mainUI = mainUI;
    w.navigator = rig;
    w.lookAtCamera = BuildLookAtCamera(world);
    return w;
}

// Returns null when there is no interface, no Follow view, a view of another type or no camera in
// it; the cast turns a null view into null, so one check is enough.
engine::Camera* FollowCamera(const MainWorld& world) {
    auto* follow =
        world.mainUI ? dynamic_cast<FollowView*>(world.mainUI->views.Find(ViewNames::Follow)) : nullptr;
    return follow ? follow->followCamera.Get() : nullptr;
}

BattleSceneParts BattlePartsOf(const MainWorld& world, QTE::QTEHandlerMain* quickTime) {
    BattleSceneParts parts;
    parts.quickTime = quickTime;
    // The root is found by tag rather than passed in, so the main UI must have been built by now.
    parts.uiRoot = engine::Engine::Get().FindWithTag("UI Root");
    parts.energy = world.energy;
    parts.progressQuests = world.progressQuests;
    parts.preyActivity = world.preySpawner;
    parts.overlays = world.mainUI ? world.mainUI->Owner().GetComponent<UIOverlayDisplayer>() : nullptr;
    return parts;
}

// The game manager and its machine, with the five states on child objects.
StoryBoardState* BuildGameStates(const MainWorld& world, QTE::QTEHandlerMain* quickTime) {
    // The state machine and the game manager share one object, while each state has its own child,
    // so a state can be switched without touching the others.
    GameObject* manager = engine::CreateObject("GameManager");
    auto* machine = manager->AddComponent<StateMachine>();
    auto* game = manager->AddComponent<MainSceneGameManager>();
    GameObject* states = Child(manager, "States");

    auto* normal = Child(states, "Normal")->AddComponent<NormalState>();
    normal->preyMonitor = world.preyMonitor;
    normal->mainUI = world.mainUI;
    normal->preySpawnController = world.preySpawner;
    normal->areaUnlockController = world.areaUnlock;
    normal->progressQuestController = world.progressQuests;
    normal->energyContainer = world.energy;

    // The chase shows only the wolf, its target and the ground.
    auto* preHunt = Child(states, "PreHunt")->AddComponent<PreHuntState>();
    preHunt->preyMonitor = world.preyMonitor;
    preHunt->stationaryLookAtCamera = world.lookAtCamera;
    preHunt->mainViewNav = world.navigator;
    preHunt->followCam = FollowCamera(world);
    preHunt->eventLayerMask = engine::LayerMask::GetMask({"Default", "terrain", "BattleEntity"});

    auto* hunt = Child(states, "Hunt")->AddComponent<HuntState>();
    hunt->preyMonitor = world.preyMonitor;
    hunt->quickTimeManager = quickTime;
    hunt->stationaryLookAtCamera = world.lookAtCamera;
    hunt->huntCameraSettings = HuntCamera();
    hunt->followCam = FollowCamera(world);

    GameObject* storyboard = Child(states, "StoryBoard");
    auto* story = storyboard->AddComponent<StoryBoardState>();
    // The table is complete before it is assigned to the machine. The battle state is built inside
    // the list, after the states listed before it, and takes its parts from the same world and
    // quick-time handler.
    machine->states = {
        {StateNames::Normal, normal},
        {StateNames::PreHunt, preHunt},
        {StateNames::Hunt, hunt},
        {StateNames::Battle, BuildBattle(Child(states, "Battle"), BattlePartsOf(world, quickTime))},
        {StateNames::StoryBoard, story},
    };
    // The manager gets the storyboard's object, while the caller gets the state component, because
    // its tutorial holder can only be set once the tutorial exists.
    game->storyboard = storyboard;
    return story;
}

// Runs from data to screens to world to states. The chests come first because the main UI needs
// them, and the currencies are connected before the world is built. Energy is connected
// afterwards, since its container is created inside BuildWorld. The tutorial follows the states,
// and service registration closes the list once everything has been made.
void BuildMainScene() {
    GameObject* chests = BuildPrizeDatabase();
    const PlayerModels models = BuildPlayerModels();
    BuildWolfServices();
    BuildParticleManager();
    BuildAnimStateMonitor();
    const MainUi mainUi = BuildMainUi(chests);
    BuildRoomServices();
    const MainSceneUI& ui = mainUi.screens;
    WireCurrencies(models.supplies, ui);
    const MainWorld world = BuildWorld(ui.manager, models.progressQuests);
    WireEnergy(world.energy, ui);
    // The Main screen shows the world through the overhead camera; the overlays take it when Main shows.
    if (UIView* main = ui.manager->views.Find(ViewNames::Main)) main->viewCamera = world.mainCamera;
    // The root is taken as the parent of the screen manager, and is null if the manager has no
    // parent.
    GameObject* uiRoot =
        ui.manager->Owner().transform.Parent() ? &ui.manager->Owner().transform.Parent()->Owner() : nullptr;
    // The hand-off and the loggers are created early but connected near the end, because both
    // connections need the tutorial, which does not exist yet.
    MainSceneEventController* handOff = CreateMainTutorialHandOff();
    GameObject* loggers = CreateAnalyticsLoggers();
    UIView* main = ui.manager->views.Find(ViewNames::Main);
    StoreScreens store;
    store.uiRoot = uiRoot;
    store.mainScreen = main ? &main->Owner() : nullptr;
    store.currencyBarButtons = ui.currencyBar;
    store.currencyBar = {ui.goldParent, ui.gemsParent, ui.foodParent};
    BuildStoreServices(store, engine::Engine::Current()->FindObjectOfType<LoyaltyPointsUIParent>(true));
    BuildSocialServices(engine::Engine::Get().FindWithTag("UI Root"));
    AddKeepOpenFlows();
    StoryBoardState* story = BuildGameStates(world, mainUi.quickTime);
    // Last: the tutorial's frames refer to the screens, the world and the game states.
    TutorialEventHolder* tutorial = BuildMainTutorial(uiRoot, world.mainCamera);
    BuildMainScreenTutorialGate();
    story->tutorialHolder = tutorial;
    WireMainTutorialHandOff(handOff, tutorial, uiRoot, ui.manager);
    // Before the loggers, which take every offer in the scene.
    BuildOfferServices(uiRoot, main, tutorial);
    WireAnalyticsLoggers(loggers, tutorial);
    RegisterMainSceneServices(engine::Engine::Get());
}

}  // namespace

// A row of the room list: the room's name, its players, and the join button.
GameObject* BuildRoomRow(GameObject* parent) {
    // The name is passed as a bare character pointer, so the constant must point to text that ends
    // in a null character.
    GameObject* row = Child(parent, ChooseRoomPanel::ROW_TEMPLATE.data());
    TermLabel(row, "Name", {});
    TermLabel(row, "Players", {});
    ButtonOn(Child(row, "JoinButton"), engine::i18n::Term("Room_Join"));
    return row;
}

void RegisterGameSceneTemplates() {
    // Templates only need registering here; the objects are created when someone asks for one by
    // name.
    RegisterFadeTemplates();
    engine::Prefabs::Register(std::string(ChooseRoomPanel::ROW_TEMPLATE), BuildRoomRow);
    engine::Prefabs::Register("EnergyRefillPopup", BuildEnergyRefillPopup);
}

void RegisterScenes(engine::Engine& engine) {
    RegisterSceneTemplates();
    // The display is static because the service registry is given its address, which must stay
    // valid after this function returns. A second call registers the same object again.
    static RoomNameDisplay roomNames;
    engine::Service<IRoomNameDisplay>::Register(&roomNames);
    // Only the builder functions are handed over, so no scene object is created by these calls.
    engine.RegisterScene("Init", BuildInitScene);
    engine.RegisterScene("Trans", BuildTransScene);
    engine.RegisterScene(SceneNames::MAIN_SCENE, BuildMainScene);
    engine.RegisterScene("Start", BuildStartScene);
}

}  // namespace Kestrune
