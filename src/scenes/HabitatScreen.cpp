/*
 * Builds the habitat screen in two halves, a row of slots with its own camera in the world and a
 * set of panels in the UI, then joins them. BuildHabitatScreen makes the world first because the
 * panels need the camera, and afterwards gives the camera and the view their pointers to the
 * panels. The feeder comes later still, so the feed button's handler is attached at that point.
 * The controller is added to the hub object when the scene has one. Templates are referred to by
 * name, so RegisterHabitatTemplates must have run before a name is used to create an object.
 */
#include "scenes/HabitatScreen.h"

#include <string>

#include "app/OversightHabitatHub.h"
#include "core/time/TimeDelaySpawner.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "habitats/AttributeDisplay.h"
#include "habitats/BuyHabitatUIParent.h"
#include "habitats/CharacterFeeder.h"
#include "habitats/CharacterInfoDisplay.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatModel.h"
#include "habitats/HabitatUI.h"
#include "habitats/HabitatView.h"
#include "habitats/HabitatWolfBodies.h"
#include "habitats/HabitatWolfButton.h"
#include "habitats/HabitatWolfUIParent.h"
#include "habitats/LevelUpRewardPanel.h"
#include "habitats/LevelUpRewardsDisplay.h"
#include "habitats/PlayAsWolfCubPopup.h"
#include "habitats/WolfXPDisplay.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"
#include "ui/widgets/TimeDelayUI.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// Completed with a level number: the prefix and level 2 give "HabitatLevel2". Registration and the
// controller setup both build the name this way and must stay in step.
constexpr const char* HABITAT_TEMPLATE_PREFIX = "HabitatLevel";
constexpr const char* HABITAT_END = "HabitatEnd";
constexpr const char* HABITAT_FOOD = "HabitatFood";
constexpr const char* WOLF_BUTTON = "HabitatWolfButton";
constexpr const char* CUB_POPUP = "PlayAsWolfCubPopup";
constexpr const char* REWARD_PANEL = "LevelRewardPanel";
// Distance between neighbouring slots along x. The slot row and the end marker of each habitat
// both derive from it, so changing it moves them together.
constexpr float SLOT_SPACING = 12.0f;
// Scene path used to find the hub object; if nothing is found there, the screen is built without a
// controller.
constexpr const char* HUB_PATH = "PlayerModels/Oversight";

// Adds a child object carrying a T and marks it as belonging to the view. T needs a belongsToView
// field, which UIParent and BuyHabitatUIParent provide here. The component is returned, so callers
// reach the object through Owner().
template <class T>
T* Panel(GameObject* parent, std::string name) {
    GameObject* node = Node(parent, std::move(name));
    auto* group = node->AddComponent<T>();
    group->belongsToView = true;
    return group;
}

// ---- Templates ------------------------------------------------------------------------------------

GameObject* BuildHabitat(GameObject* parent, int level) {
    // The level only goes into the object's name; the spawn points and the end marker are the same
    // for each level.
    GameObject* root = engine::CreateObject("Habitat Level " + std::to_string(level), parent);
    auto* habitat = root->AddComponent<Habitat>();
    habitat->wolfSpawnPoint = engine::CreateObject("WolfSpawnPoint", root);
    GameObject* food = engine::CreateObject("FoodSpawnPoint", root);
    food->transform.SetLocalPosition(engine::Vector3(1.5f, 0, 0.5f));
    habitat->foodSpawnPoint = food;
    GameObject* end = engine::CreateObject("HabitatEndPos", root);
    // Half a slot spacing, 12 * 0.5 = 6, puts the marker midway between this habitat and the next
    // one when the habitat stands at its slot's position.
    end->transform.SetLocalPosition(engine::Vector3(SLOT_SPACING * 0.5f, 0, 0));
    habitat->habitatEndPos = end;
    return root;
}

// Template for one entry of the wolf row. The timer and the selection mark are built in full but
// left inactive, so a fresh button shows neither until something activates them.
GameObject* BuildWolfButton(GameObject* parent) {
    GameObject* root = Node(parent, "WolfButton");
    root->AddComponent<engine::ui::Sprite>();
    root->AddComponent<engine::ui::BoxCollider>();
    root->AddComponent<engine::ui::Button>();
    auto* button = root->AddComponent<HabitatWolfButton>();
    button->wolfSprite = Node(root, "Icon")->AddComponent<engine::ui::Sprite>();
    GameObject* level = Node(root, "Level");
    button->levelSprite = level->AddComponent<engine::ui::Sprite>();
    button->levelLabel = PlainLabel(level, "Value");
    GameObject* timer = Node(root, "Timer");
    auto* bar = timer->AddComponent<TimeDelayUI>();
    bar->countdownLabel = PlainLabel(timer, "Countdown");
    timer->SetActive(false);
    // Keeps a pointer to the bar although its object is inactive, so the button can reach the bar
    // without searching for it.
    button->timeDelayBar = bar;
    GameObject* highlight = Node(root, "Selected");
    highlight->SetActive(false);
    button->selectedObject = highlight;
    return root;
}

// Connects no click handlers; the three buttons are handed to the popup component through its
// fields.
GameObject* BuildCubPopup(GameObject* parent) {
    GameObject* root = Node(parent, "PlayAsWolfCubPopup");
    auto* popup = root->AddComponent<PlayAsWolfCubPopup>();
    TermLabel(Faded(root, "Body"), "Text", engine::i18n::Term("PlayAsCubBody"));
    popup->yesButton = FadedButton(root, "Yes", engine::i18n::Term("Yes"));
    popup->noButton = FadedButton(root, "No", engine::i18n::Term("No"));
    popup->closeButton = FadedButton(root, "Close", engine::i18n::Term("Close"));
    MarkBackButton(popup->closeButton.Get(), true);
    return root;
}

// One coming reward: the level's heading, the ability display, and where a body preview stands.
GameObject* BuildRewardPanel(GameObject* parent) {
    GameObject* root = Node(parent, "Reward");
    auto* panel = root->AddComponent<LevelUpRewardPanel>();
    panel->background = root->AddComponent<engine::ui::Sprite>();
    panel->headingLabel = TermLabel(root, "Heading", {});
    GameObject* ability = Node(root, "Ability");
    // Starts hidden, so a reward that isn't an ability shows no empty ability box.
    ability->SetActive(false);
    panel->abilityRewardDisplay = ability;
    panel->modelSpawnPosition = engine::CreateObject("ModelSpawn", root);
    return root;
}

// The list of the shown wolf's coming rewards, under its info.
LevelUpRewardsDisplay* BuildRewardList(GameObject* parent) {
    GameObject* node = Node(parent, "Rewards");
    auto* display = node->AddComponent<LevelUpRewardsDisplay>();
    // The list stores the template's name, and a panel is made from it per reward;
    // BuildRewardPanel supplies that template.
    display->levelRewardPrefab = REWARD_PANEL;
    display->rewardsScrollView = node->AddComponent<engine::ui::ScrollView>();
    GameObject* background = Node(node, "Background");
    background->AddComponent<engine::ui::Sprite>();
    display->backgroundSprite = background;
    GameObject* grid = Node(node, "Grid");
    display->rewardsGrid = grid->AddComponent<engine::ui::Grid>();
    // The grid is made the scroll view's content, so the rewards placed in it move while the
    // background, a sibling, stays put.
    display->rewardsScrollView->content = grid;
    return display;
}

// ---- The screen's panels --------------------------------------------------------------------------

AttributeDisplay* BuildAttribute(GameObject* parent, const char* name) {
    GameObject* node = Node(parent, name);
    auto* display = node->AddComponent<AttributeDisplay>();
    TermLabel(node, "Name", engine::i18n::Term(name));
    display->attributeValue = PlainLabel(node, "Value");
    GameObject* icon = Node(node, "Icon");
    display->attributeSprite = icon->AddComponent<engine::ui::Sprite>();
    auto* pulse = icon->AddComponent<engine::ui::TweenScale>();
    pulse->to = engine::Vector3(1.2f, 1.2f, 1.2f);
    pulse->duration = 0.3f;
    pulse->style = engine::ui::TweenStyle::Loop;
    // The pulse is configured as a loop up to 1.2 times the size but switched off, so the icon
    // rests until the tween is enabled.
    pulse->SetEnabled(false);
    return display;
}

// Puts the slider, the bar logic and the experience display on one object, so the three can be
// found from each other as components.
WolfXPDisplay* BuildXpBar(GameObject* parent) {
    GameObject* node = Faded(parent, "Experience");
    node->AddComponent<engine::ui::Slider>();
    auto* bar = node->AddComponent<BarDisplay>();
    bar->fractionLabel = PlainLabel(node, "Fraction");
    auto* display = node->AddComponent<WolfXPDisplay>();
    display->wolfLevelLabel = PlainLabel(node, "Level");
    display->maxLevelLabel = PlainLabel(node, "MaxLevel");
    GameObject* note = engine::CreateObject("CapReached", node);
    // The label goes on before the localising component that supplies its text, and is fetched
    // again below because the display wants the label itself.
    note->AddComponent<engine::ui::Label>();
    note->AddComponent<DynamicLocalizedUILabel>()->SetTextFromTerm(
        engine::i18n::Term("HabitatLabel_MaxLevel"));
    display->evoLimitReachedLabel = note->GetComponent<engine::ui::Label>();
    return display;
}

// Carries out of BuildPanels what the caller still has to connect. The feed button is included
// because its handler needs the feeder, which doesn't exist yet while the panels are built.
struct ScreenParts {
    HabitatUI* ui = nullptr;
    engine::ui::Button* feedButton = nullptr;
};

// Creates the panels below one HabitatUI and fills that component's fields as it goes. The camera
// must exist already, since the UI stores it.
ScreenParts BuildPanels(GameObject* screen, HabitatCamera* camera) {
    GameObject* root = Node(screen, "HabitatUI");
    auto* ui = root->AddComponent<HabitatUI>();
    ui->habitatCamera = camera;
    ui->wolfButtonPrefab = WOLF_BUTTON;
    ui->wolfCubPopupPrefab = CUB_POPUP;
    // The click handlers capture this reference rather than the raw pointer and test it before
    // each call, so a click that arrives after the UI is gone does nothing.
    engine::Ref<HabitatUI> uiRef = ui;
    ScreenParts parts{ui, nullptr};

    // The wolf row: the panel's one child is the grid the buttons stand in.
    GameObject* row = Node(root, "WolfRow");
    GameObject* grid = Faded(row, "Wolves");
    ui->wolfSelectButtonGrid = grid->AddComponent<engine::ui::Grid>();

    // The shown wolf's panels.
    GameObject* wolf = Node(root, "Wolf");
    // One entry covers the name, info, experience, sell and play-as parts, because they are all
    // children of this object. A new panel for the shown wolf belongs under it too.
    ui->wolfUIGroup.emplace_back(wolf);
    GameObject* name = Faded(wolf, "Name");
    name->AddComponent<engine::ui::Sprite>();
    name->AddComponent<engine::ui::BoxCollider>();
    PlainLabel(name, "Text");
    auto* input = name->AddComponent<engine::ui::TextInput>();
    ui->wolfNameInput = input;
    engine::ui::Button* rename = FadedButton(wolf, "Rename", engine::i18n::Term("HabitatButton_Rename"));
    rename->onClick.Add([uiRef] {
        if (uiRef) uiRef->SetWolfName();
    });
    GameObject* info = Faded(wolf, "Info");
    auto* display = info->AddComponent<CharacterInfoDisplay>();
    display->personality = TermLabel(info, "Personality", {});
    display->rarity = TermLabel(info, "Rarity", {});
    display->raritySprite = Node(info, "RarityBadge")->AddComponent<engine::ui::Sprite>();
    display->health = BuildAttribute(info, "Health");
    display->attack = BuildAttribute(info, "Attack");
    display->speed = BuildAttribute(info, "Speed");
    display->levelUpRewardsDisplay = BuildRewardList(info);
    ui->characterDataDisplay = display;
    ui->wolfXpBars.emplace_back(BuildXpBar(wolf));
    GameObject* sell = Faded(wolf, "Sell");
    ui->sellPriceLabel = PlainLabel(sell, "Price");
    // Turns the price panel itself into the button, so the price lies on the clickable area
    // instead of beside it.
    ButtonOn(sell, engine::i18n::Term("HabitatButton_Sell"))->onClick.Add([uiRef] {
        if (uiRef) uiRef->SellWolf();
    });
    FadedButton(wolf, "PlayAs", engine::i18n::Term("HabitatButton_PlayAs"))->onClick.Add([uiRef] {
        if (uiRef) uiRef->SelectWolf();
    });
    // Sits next to the wolf object, not inside it, so switching the wolf group on or off doesn't
    // reach it.
    ui->abilitiesParent = Node(root, "Abilities");

    auto* feed = Panel<UIParent>(root, "Feed");
    ui->feedButtonParent = feed;
    // Left without a handler here and passed back through parts; BuildHabitatScreen attaches the
    // feeding call.
    parts.feedButton = FadedButton(&feed->Owner(), "FeedButton", engine::i18n::Term("HabitatButton_Feed"));
    auto* evolve = Panel<UIParent>(root, "Evolve");
    ui->evolveButtonParent = evolve;
    FadedButton(&evolve->Owner(), "EvolveButton", engine::i18n::Term("HabitatButton_Evolve"))
        ->onClick.Add([uiRef] {
            if (uiRef) uiRef->GoToEvolveView();
        });

    // The buy, no-more-habitats, level and upgrade panels are separate parents, so each can be
    // shown or hidden on its own as the habitat in view changes.
    auto* buy = Panel<BuyHabitatUIParent>(root, "Buy");
    ui->buyHabitatParent = buy;
    ui->buyCostLabel = PlainLabel(Faded(&buy->Owner(), "Cost"), "Value");
    FadedButton(&buy->Owner(), "BuyButton", engine::i18n::Term("HabitatButton_Buy"))->onClick.Add([uiRef] {
        if (uiRef) uiRef->BuyHabitat();
    });
    auto* noMore = Panel<UIParent>(root, "NoMoreHabitats");
    ui->noMoreHabitatsParent = noMore;
    TermLabel(Faded(&noMore->Owner(), "Text"), "Label", engine::i18n::Term("HabitatLabel_NoMoreHabitats"));

    auto* level = Panel<UIParent>(root, "HabitatLevel");
    ui->habitatLevelParent = level;
    Faded(&level->Owner(), "Stars")->AddComponent<LevelStars>();
    auto* upgrade = Panel<UIParent>(root, "Upgrade");
    ui->upgradeHabitatParent = upgrade;
    ui->upgradeCostLabel = PlainLabel(Faded(&upgrade->Owner(), "Cost"), "Value");
    FadedButton(&upgrade->Owner(), "UpgradeButton", engine::i18n::Term("HabitatButton_Upgrade"))
        ->onClick.Add([uiRef] {
            if (uiRef) uiRef->UpgradeHabitat();
        });
    return parts;
}

// The shared timed-action bar, when the framework has none yet.
void BuildSharedTimerBar(GameObject* screen) {
    // Climbs two levels from the screen: with Root/Screens/Habitat it ends at Root. If the
    // container has no parent, the search starts at the container, and a screen without a parent
    // gives null, which ends the function below.
    GameObject* uiRoot = screen->transform.Parent() ? &screen->transform.Parent()->Owner() : nullptr;
    if (uiRoot && uiRoot->transform.Parent()) uiRoot = &uiRoot->transform.Parent()->Owner();
    UIFramework* framework = uiRoot ? uiRoot->GetComponentInChildren<UIFramework>(true) : nullptr;
    // Without a framework there is nowhere to keep the bar, and an existing bar is shared, not
    // replaced.
    if (!framework || framework->timeDelay) return;
    GameObject* holder = Node(screen, "TimeDelay");
    auto* bar = holder->AddComponent<TimeDelayUI>();
    GameObject* description = Faded(holder, "Description");
    bar->descriptionLabel = TermLabel(description, "Text", {});
    bar->countdownLabel = PlainLabel(Faded(holder, "Countdown"), "Text");
    engine::Ref<TimeDelayUI> barRef = bar;
    FadedButton(holder, "Skip", engine::i18n::Term("Skip"))->onClick.Add([barRef] {
        if (barRef) barRef->SkipTimeDelayPressed();
    });
    bar->skipCostLabel = PlainLabel(Faded(holder, "SkipCost"), "Text");
    // Publishing the bar here is also what makes a later call return early instead of building a
    // second one.
    framework->timeDelay = bar;
}

// ---- The world part -------------------------------------------------------------------------------

struct WorldParts {
    GameObject* slots = nullptr;
    HabitatCamera* camera = nullptr;
};

// Builds the world half: the slots, the helpers they need and a camera of their own, all under one
// "Habitats" object so that they can be handled together.
WorldParts BuildHabitatRow() {
    GameObject* world = engine::CreateObject("Habitats");
    GameObject* slots = engine::CreateObject("HabitatSlots", world);
    // Makes a slot for the highest allowed number of habitats, not just the owned ones. Positions
    // run along x: i = 0 gives 0, i = 1 gives 12, i = 2 gives 24.
    for (int i = 0; i < HabitatModel::MAX_NUM_OF_HABITATS; ++i) {
        engine::CreateObject("Slot" + std::to_string(i), slots)
            ->transform.SetPosition(engine::Vector3(SLOT_SPACING * static_cast<float>(i), 0, 0));
    }
    // The timed actions of upgrades and arrivals need the scene's factory; made here when no other
    // part of the scene brought one.
    if (!engine::Engine::Get().FindObjectOfType<TimeDelaySpawner>(true)) {
        engine::CreateObject("TimeDelaySpawner", world)->AddComponent<TimeDelaySpawner>();
    }
    world->AddComponent<HabitatWolfBodies>();
    GameObject* cameraObject = engine::CreateObject("HabitatCamera", world);
    // Three units above the slots and 14 in front of them, looking from negative z.
    cameraObject->transform.SetPosition(engine::Vector3(0, 3, -14));
    auto* view = cameraObject->AddComponent<engine::Camera>();
    // The camera, its touch control and the habitat logic all start disabled, so building this
    // screen neither takes over the picture nor reacts to touches while another screen is showing.
    view->SetEnabled(false);
    auto* touch = cameraObject->AddComponent<engine::TouchCamera>();
    touch->SetPlaneAxes(engine::TouchCamera::Axes::VerticalXY);
    touch->SetCamZoomLimits(10, 14);
    touch->SetEnabled(false);
    auto* camera = cameraObject->AddComponent<HabitatCamera>();
    camera->habitatSpawnsParent = slots;
    camera->mtCamera = touch;
    camera->SetEnabled(false);
    return {slots, camera};
}

}  // namespace

// Publishes the creation functions under the names declared above; the habitat levels get one
// entry each.
void RegisterHabitatTemplates() {
    // Levels count from 1 and the top level is included. The lambda captures the level by value
    // because it runs after the loop has ended.
    for (int level = 1; level <= HabitatModel::TopLevel(); ++level) {
        engine::Prefabs::Register(HABITAT_TEMPLATE_PREFIX + std::to_string(level),
                                  [level](GameObject* parent) { return BuildHabitat(parent, level); });
    }
    engine::Prefabs::Register(HABITAT_END,
                              [](GameObject* parent) { return engine::CreateObject("HabitatEnd", parent); });
    engine::Prefabs::Register(HABITAT_FOOD,
                              [](GameObject* parent) { return engine::CreateObject("Food", parent); });
    engine::Prefabs::Register(WOLF_BUTTON, BuildWolfButton);
    engine::Prefabs::Register(CUB_POPUP, BuildCubPopup);
    engine::Prefabs::Register(REWARD_PANEL, BuildRewardPanel);
}

// Returns the finished view with its UI and cameras set. The controller is set only when the hub
// object is found.
UIView* BuildHabitatScreen(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::Habitat)));
    auto* view = screen->AddComponent<HabitatView>();
    // The one parent put in the view's own list here; the panels made by BuildPanels are handed to
    // HabitatUI instead.
    auto* always = Panel<UIParent>(screen, "Panels");
    view->uiParents.emplace_back(always);
    // The way back to Main is the shared back button every screen gets (it also answers the back key).

    const WorldParts world = BuildHabitatRow();
    const ScreenParts parts = BuildPanels(screen, world.camera);
    BuildSharedTimerBar(screen);
    // Completes the two-way link: the UI received the camera while it was being built, and the
    // camera can get the UI only now.
    world.camera->habitatUI = parts.ui;

    // The parent of the slots is the "Habitats" object, so the feeder lives beside the slots and
    // isn't counted among their children.
    auto* feeder = engine::CreateObject("CharacterFeeder", &world.slots->transform.Parent()->Owner())
                       ->AddComponent<CharacterFeeder>();
    feeder->foodPrefab = HABITAT_FOOD;
    feeder->foodAppearParticlePrefab = "FoodAppear";
    // The cost label is a child of the feed button, so it appears and disappears with the button.
    feeder->meatCostLabel = PlainLabel(&parts.feedButton->Owner(), "MeatCost");
    engine::Ref<CharacterFeeder> feederRef = feeder;
    // Attached here since the feeder has just been created. As with the panel handlers, the
    // reference is tested first, so a click without a feeder is ignored.
    parts.feedButton->onClick.Add([feederRef] {
        if (feederRef) feederRef->TryIncreaseCharacterXP();
    });

    view->habitatUI = parts.ui;
    view->habitatCamera = world.camera;
    // Fetches the plain camera that BuildHabitatRow put on the same object as the HabitatCamera.
    view->viewCamera = world.camera->Owner().GetComponent<engine::Camera>();

    // The controller and the habitat side of the hub sit on the hub's object; a scene without the
    // hub (a screen-only build) gets the screen alone.
    GameObject* hubObject = engine::Engine::Get().Find(HUB_PATH);
    // The screen is already usable as a view at this point; only habitatController keeps its
    // initial value.
    if (!hubObject) return view;
    // Reuses a habitat hub that is already on the object, and makes sure one is there before the
    // controller is added.
    if (!hubObject->GetComponent<OversightHabitatHub>()) hubObject->AddComponent<OversightHabitatHub>();
    auto* controller = hubObject->AddComponent<HabitatController>();
    controller->habitatsParent = world.slots;
    for (int level = 1; level <= HabitatModel::TopLevel(); ++level) {
        // Shifts from levels to indexes: level 1 goes to entry 0 and the top level to entry
        // TopLevel() - 1, so the container must have at least TopLevel() entries.
        controller->habitatPrefabs[static_cast<std::size_t>(level - 1)] =
            HABITAT_TEMPLATE_PREFIX + std::to_string(level);
    }
    controller->habitatEndPrefab = HABITAT_END;
    controller->habitatCamera = world.camera;
    controller->habitatUI = parts.ui;
    controller->characterFeeder = feeder;

    view->habitatController = controller;
    return view;
}

}  // namespace Kestrune
