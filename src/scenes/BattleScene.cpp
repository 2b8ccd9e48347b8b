/*
 * Assembles the battle part of the main scene: the arena rig and its camera, the battle screen,
 * the handlers for the player's choices and the overlay templates. BuildBattle goes from the rig
 * to the screen, then to the picker and the ability bar, and last to the BattleState, because
 * later stages take pointers made by earlier ones. Widgets needed during a fight are passed on as
 * template names, so RegisterBattleTemplates has to run before a battle asks for them. Button
 * clicks go through CallWhileAlive to the battle UI, the state or an overlay.
 */
#include "scenes/BattleScene.h"

#include <string>

#include "app/BattleSceneServices.h"
#include "app/BattleSelectionHandler.h"
#include "app/BattleState.h"
#include "battle/AbilityButton.h"
#include "battle/AbilitySelectionUI.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleCamera.h"
#include "battle/BattleController.h"
#include "battle/BattleEntityOverlay.h"
#include "battle/BattleOverlayManager.h"
#include "battle/BattleRig.h"
#include "battle/BattleTransitionUI.h"
#include "battle/BattleUIManager.h"
#include "battle/PlayerAbilitySelectionHandler.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "battle/TurnBasedBattleController.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "habitats/CharacterSelectUI.h"
#include "progression/quests/ProgressQuestController.h"
#include "qte/QTEHandlerMain.h"
#include "scenes/BreedScreen.h"
#include "scenes/QuickTimeUI.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "services/store/CurrencyPackPopup.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/framework/UIParent.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/FloatingDamageOverlay.h"
#include "ui/widgets/UIFollowTarget.h"
#include "wolves/currencies/EnergyContainer.h"
#include "world/Area.h"
#include "world/AreaPreyActivityController.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Each name is used three times: to register the template, to name its root node, and in the field
// through which battle code asks for it. Sharing the constant keeps those in step.
constexpr const char* ARROW_TEMPLATE = "BattleTargetArrow";
constexpr const char* OVERLAY_TEMPLATE = "BattleEntityOverlay";
constexpr const char* FLOATING_TEMPLATE = "BattleFloatingText";

// Slider and BarDisplay share one node, with the slider added first so that it is already there
// when the display arrives.
BarDisplay* Bar(GameObject* parent, const char* name) {
    GameObject* node = Node(parent, name);
    node->AddComponent<engine::ui::Slider>();
    auto* bar = node->AddComponent<BarDisplay>();
    bar->fractionLabel = PlainLabel(node, "Fraction");
    return bar;
}

void RegisterBattleOverlays() {
    // Victory and defeat covers are built alike and differ in name alone. The lambda copies the
    // pointer, which stays valid after the loop because it points to a string literal.
    for (const char* name : {"BattleTransition", "BattleDefeatTransition"})
        engine::Prefabs::Register(name, [name](GameObject* parent) {
            GameObject* root = Node(parent, name);
            auto* transition = root->AddComponent<BattleTransitionUI>();
            transition->backgroundSprite = Node(root, "Cover")->AddComponent<engine::ui::Sprite>();
            return root;
        });
    engine::Prefabs::Register(ARROW_TEMPLATE, [](GameObject* parent) {
        GameObject* root = Node(parent, ARROW_TEMPLATE);
        root->AddComponent<PointingArrow>();
        // A tap on the arrow picks the combatant under it, as a tap on the body does.
        GameObject* sprite = Faded(root, "ArrowSprite");
        sprite->AddComponent<engine::ui::Sprite>()->spriteName = "arrow";
        sprite->AddComponent<engine::ui::BoxCollider>();
        sprite->AddComponent<engine::ui::Button>();
        PlainLabel(sprite, "Label")->SetText("v");
        return root;
    });
    engine::Prefabs::Register(OVERLAY_TEMPLATE, [](GameObject* parent) {
        GameObject* root = Node(parent, OVERLAY_TEMPLATE);
        auto* overlay = root->AddComponent<BattleEntityOverlay>();
        overlay->tweenAlpha = root->AddComponent<engine::ui::TweenAlpha>();
        // One holder, which the follow target switches with the body's visibility, so the feed
        // button keeps its own switch.
        GameObject* content = Node(root, "Content");
        overlay->characterNameLabel = PlainLabel(content, "Name");
        overlay->HealthBar = Bar(content, "Health");
        overlay->TimeBar = Bar(content, "Time");
        GameObject* feed = Node(content, "Feed");
        // The whole feed node is handed over, not just its button, so switching it takes the
        // caption along. It starts hidden.
        overlay->upgradeOverlayObject = feed;
        feed->SetActive(false);
        engine::ui::Button* button = ButtonOn(feed, Term("Feed"));
        // The overlay is local to this call of the builder, so a spawned copy's button reaches its
        // own overlay and not that of another combatant.
        button->onClick.Add(CallWhileAlive(overlay, &BattleEntityOverlay::DisplayFeedWarningMessage));
        return root;
    });
    engine::Prefabs::Register(FLOATING_TEMPLATE, [](GameObject* parent) {
        GameObject* root = Node(parent, FLOATING_TEMPLATE);
        root->AddComponent<engine::ui::Label>();
        root->AddComponent<engine::ui::FloatingText>();
        root->AddComponent<FloatingDamageOverlay>();
        return root;
    });
}

// These groups are not listed in a view, hence the cleared flag. BattleUIManager holds them one by
// one instead, so the start button, for example, can be shown or hidden apart from the escape
// button.
UIParent* Group(GameObject* parent, const char* name) {
    GameObject* group = Node(parent, name);
    auto* uiParent = group->AddComponent<UIParent>();
    uiParent->belongsToView = false;
    return uiParent;
}

// Leaves rootCanvas and battleCam unset, since the bar is built without knowing either. The caller
// has to fill them in.
AbilitySelectionUI* BuildAbilityBar(GameObject* battleUi) {
    GameObject* barObject = Node(battleUi, "AbilityBar");
    auto* bar = barObject->AddComponent<AbilitySelectionUI>();
    bar->pointArrowTemplate = ARROW_TEMPLATE;
    // Makes Slot0 to Slot3. They are appended in that order, so an index into abilityButtons
    // matches the number in the node's name.
    for (int slot = 0; slot < 4; ++slot) {
        GameObject* node = Faded(barObject, "Slot" + std::to_string(slot));
        node->AddComponent<engine::ui::Sprite>();
        node->AddComponent<engine::ui::BoxCollider>();
        node->AddComponent<engine::ui::Button>();
        auto* button = node->AddComponent<AbilityButton>();
        button->sprite = node->GetComponent<engine::ui::Sprite>();
        button->abilitySprite = Node(node, "Icon")->AddComponent<engine::ui::Sprite>();
        button->abilitySprite->spriteName = slot == 0 ? "ClawAttack" : "";
        button->abilityNameLabel = PlainLabel(node, "Name");
        button->SetAbility(Abilities::ClawAttack);
        button->cardCountLabel = PlainLabel(node, "Cards");
        bar->abilityButtons.emplace_back(button);
    }
    return bar;
}

}  // namespace

// The state is added to the caller's object, while the arena is a root object of its own. Apart
// from quickTime, which is tested, the pointers in `parts` are passed on as they come, null
// included.
BattleState* BuildBattle(GameObject* stateObject, const BattleSceneParts& parts) {
    // The arena, moved to the area's battle placement when a battle opens.
    GameObject* root = engine::CreateObject("BattleArena");
    // The rig puts the arena, the turn controller and the action queue on `root`. The same three
    // pointers are handed to the services, the overlays and the state below, so all of them work
    // on one fight.
    const BattleRig rig = BuildBattleRig(root);
    BattleArenaResource* arena = rig.arena;
    TurnBasedBattleController* turns = rig.turns;
    ActionExecutionHandler* queue = rig.queue;
    root->AddComponent<BattleController>();
    root->AddComponent<BattleEntityAreas>();
    auto* services = root->AddComponent<BattleSceneServices>();
    services->actionExecutionHandler = queue;
    // Without a quick-time handler in the parts, the services' field keeps its default.
    if (parts.quickTime) services->quickTimeHandler = BuildBattleQuickTime(*parts.quickTime);

    // The battle camera looks over the arena; it is on only during a battle.
    GameObject* cameraObject = engine::CreateObject("BattleCamera", root);
    // The position must be set before LookAt, which works out the direction from it. At 12 up and
    // 18 back the camera stands about 21.6 units from the arena's centre and looks down at roughly
    // 34 degrees. As a child of the arena it keeps this view when the arena is moved.
    cameraObject->transform.SetLocalPosition({0, 12, -18});
    cameraObject->transform.LookAt(root->transform.Position());
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<StationaryLookAtCamera>();
    auto* camera = cameraObject->AddComponent<BattleCamera>();
    arena->battleCamera = camera;
    cameraObject->SetActive(false);

    // The battle screen.
    GameObject* battleUi = Node(parts.uiRoot, "Battle");
    auto* buttons = battleUi->AddComponent<BattleUIManager>();
    buttons->startButton = Group(battleUi, "Start");
    buttons->energyCostParent = Group(battleUi, "EnergyCost");
    buttons->energyCostLabel = PlainLabel(Faded(&buttons->energyCostParent->Owner(), "Energy"), "Value");
    buttons->escapeButton = Group(battleUi, "Escape");
    buttons->autoWinButton = Group(battleUi, "AutoWin");
    buttons->feedWolfPanel = Group(battleUi, "FeedDialog");
    engine::ui::Button* start = FadedButton(&buttons->startButton->Owner(), "Button", Term("Start"));
    // Starting, and closing the feed dialog, are handled by BattleUIManager and can be hooked up
    // at once. Escape, auto-win and feed belong to the state, which does not exist yet, so their
    // clicks are added at the end.
    start->onClick.Add(CallWhileAlive(buttons, &BattleUIManager::StartBattleButtonClicked));
    engine::ui::Button* escape = FadedButton(&buttons->escapeButton->Owner(), "Button", Term("Escape"));
    // The back key leaves the battle as this button does, and only it while it shows.
    MarkBackButton(escape, true);
    engine::ui::Button* autoWin = FadedButton(&buttons->autoWinButton->Owner(), "Button", Term("Win"));
    // Placed under the button's node, so the gem price appears and goes with the button.
    buttons->autoWinCostLabel = PlainLabel(&autoWin->Owner(), "Gems");
    TermLabel(Faded(&buttons->feedWolfPanel->Owner(), "Text"), "Text", Term("Feed your wolf instead?"));
    engine::ui::Button* feed = FadedButton(&buttons->feedWolfPanel->Owner(), "Feed", Term("Feed"));
    engine::ui::Button* stay = FadedButton(&buttons->feedWolfPanel->Owner(), "Close", Term("Close"));
    stay->onClick.Add(CallWhileAlive(buttons, &BattleUIManager::HideFeedDialog));

    CharacterSelectUI* picker = BuildWolfPicker(battleUi, "Team");
    // BuildWolfPicker returns the inner component, whose node sits inside the container named
    // "Team". One step up reaches that container. If the picker gained another level of nesting,
    // this would switch on the wrong node.
    GameObject* pickerHolder = &picker->Owner().transform.Parent()->Owner();
    // The container comes from Faded, so both its active flag and its alpha are set here. The team
    // picker then shows along with the battle screen, whatever state it was built in. The next
    // line needs the container to have a Widget.
    pickerHolder->SetActive(true);
    pickerHolder->GetComponent<engine::ui::Widget>()->SetAlpha(1);

    AbilitySelectionUI* bar = BuildAbilityBar(battleUi);
    bar->rootCanvas = parts.uiRoot;
    // The bar takes the plain engine camera, while the arena and the state hold the BattleCamera
    // component on the same object.
    bar->battleCam = cameraObject->GetComponent<engine::Camera>();

    // The choice handlers form a chain: the turn controller asks the action handler, which holds
    // the ability handler, and both handlers use the same ability bar. A second bar would split
    // taps from the display.
    GameObject* handlers = engine::CreateObject("Choice", root);
    auto* abilities = handlers->AddComponent<PlayerAbilitySelectionHandler>();
    abilities->abilitySelectionUI = bar;
    auto* actions = handlers->AddComponent<PlayerActionSelectionHandler>();
    actions->abilitySelectionUI = bar;
    actions->abilitySelectionHandler = abilities;
    // This field takes the action handler in spite of its name. The ability handler is reached
    // through it and is not given to the turn controller directly.
    turns->playerAbilitySelectionHandler = actions;

    auto* overlays = root->AddComponent<BattleOverlayManager>();
    overlays->playerActionSelectionHandler = actions;
    // The same queue that the services hold, so the overlays follow the actions that are really
    // carried out.
    overlays->actionHandler = queue;
    overlays->overlayDisplayer = parts.overlays;
    overlays->battleEntityOverlayTemplate = OVERLAY_TEMPLATE;
    overlays->floatingDamageOverlayTemplate = FLOATING_TEMPLATE;
    // Linked back by hand, since the manager sits on the arena's object but the arena reads it
    // from this field.
    arena->battleOverlayManager = overlays;

    auto* selection = root->AddComponent<BattleSelectionHandler>();
    selection->battleArenaResourse = arena;

    // Home of the bare popup made further down. It stays empty when the scene already has a popup.
    GameObject* neighbours = engine::CreateObject("BattleNeighbours", root);
    auto* state = stateObject->AddComponent<BattleState>();
    state->turnBasedBattleController = turns;
    state->battleArenaResource = arena;
    state->battleSelectionHandler = selection;
    state->battleTeamSelectionUI = picker;
    state->battleUIManager = buttons;
    state->battleOverlayManager = overlays;
    state->battleCamera = camera;
    // The main scene's buy-gems popup in its battle form; a rig built without one gets a bare popup,
    // which closes at once for want of packs.
    auto* packPopup = root->OwnerEngine().FindObjectOfType<CurrencyPackPopup>(true);
    state->currencyPackPopup = packPopup ? packPopup : neighbours->AddComponent<CurrencyPackPopup>();
    state->progressQuestController = parts.progressQuests;
    state->areaData = parts.areaData;
    state->areaPreyActivityController = parts.preyActivity;
    state->abilitySelectionUI = bar;
    state->energyContainer = parts.energy;
    state->uiRoot = parts.uiRoot;
    // The two settings differ in one sign: the last vector has z at -9 for a player's win and 9
    // for an enemy's, both at height 4. Changing one without the other would break that mirror.
    state->playerWinCamOffsets = {{0, 1, 0}, {0, 4, -9}};
    state->enemyWinCamOffsets = {{0, 1, 0}, {0, 4, 9}};
    // These three clicks need the state, so they are added once it is built and its fields are
    // filled.
    escape->onClick.Add(CallWhileAlive(state, &BattleState::EscapeFromBattle));
    autoWin->onClick.Add(CallWhileAlive(state, &BattleState::AutoWinBattle));
    feed->onClick.Add(CallWhileAlive(state, &BattleState::FeedCharacterFromBattle));
    return state;
}

// Call it before the first battle opens, because BuildBattle stores template names without
// checking them. The panels of the team picker are not covered here; they need
// RegisterWolfPickerTemplate as well.
void RegisterBattleTemplates() {
    RegisterBattleOverlays();
}

}  // namespace Kestrune
