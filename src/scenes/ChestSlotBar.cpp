/*
 * Builds the bar of chest slots on the main screen and the reward screen that follows a battle.
 * BuildChestSlotBarObject makes the bar itself, with its toggles, slots and controller, and
 * BuildChestSlotBar puts that bar on the Main screen and shares its panel group with the
 * chest-slot screen. BuildPostBattleRewardScreen makes the reward screen's parts, forwards its
 * button clicks to click lists on RewardScreenUI, and gives its controller both the screen and the
 * slots controller. The bar therefore has to be built before the reward screen.
 */
#include "scenes/ChestSlotBar.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "progression/chests/ChestSlotGridUI.h"
#include "progression/chests/ChestSlotUI.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/rewards/RewardScreenController.h"
#include "progression/rewards/RewardScreenUI.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UISounds.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Counts from 0 but names from 1, so index 0 becomes "Slot1" and index 3 becomes "Slot4". Code
// that finds a slot by its object name has to add the one.
ChestSlotUI* BuildSlot(GameObject* bar, int index) {
    GameObject* root = Faded(bar, "Slot" + std::to_string(index + 1));
    auto* slot = root->AddComponent<ChestSlotUI>();
    slot->chestParent = Node(root, "ChestSpot");
    // The chest itself is the tap target that opens it; its caption names the chest.
    GameObject* chest = Node(root, "Chest");
    // Sprite, collider and button share this object, so the tap area is the chest's own. The name
    // label is a child and follows it.
    chest->AddComponent<engine::ui::Sprite>();
    chest->AddComponent<engine::ui::BoxCollider>();
    slot->chestNameLabel = PlainLabel(chest, "Name");
    slot->openChestButton = chest->AddComponent<engine::ui::Button>();
    GameObject* lock = Faded(root, "Lock");
    lock->AddComponent<engine::ui::Sprite>()->spriteName = "lock";
    slot->lockIcon = lock;
    // The slot keeps the inner label, while the fading object is the label's parent.
    slot->chestSlotTimer = PlainLabel(Faded(root, "Timer"), "Text");
    GameObject* skip = Faded(root, "Skip");
    skip->AddComponent<engine::ui::Sprite>()->spriteName = "gem";
    // The skip control is put together by hand from a gem sprite, a collider and a button, with
    // the cost as a child label. It carries no caption of its own.
    skip->AddComponent<engine::ui::BoxCollider>();
    slot->skipCostLabel = PlainLabel(skip, "Cost");
    slot->skipButtonParent = skip->AddComponent<engine::ui::Button>();
    return slot;
}

}  // namespace

// Makes the bar without entering it in any view's panel groups, which is left to
// BuildChestSlotBar. The manager is just stored for the controller and is not used while building.
ChestSlotsController* BuildChestSlotBarObject(GameObject* parent, MainSceneUIManager* manager) {
    GameObject* bar = Node(parent, "ChestSlots");
    bar->AddComponent<UIParent>();
    auto* tween = bar->AddComponent<engine::ui::TweenPosition>();
    // The slide starts 120 units below and takes a quarter of a second. Its end point is not set
    // here and stays at the tween's default.
    tween->from = {0, -120, 0};
    tween->duration = 0.25f;
    auto* grid = bar->AddComponent<ChestSlotGridUI>();
    grid->positionTween = tween;
    grid->arrowButton = FadedButton(bar, "Arrow", Term("ChestSlots"));
    grid->chestButton = FadedButton(bar, "ChestButton", Term("ChestSlots"));
    // The arrow and the chest button call the same method, so either one can undo what the other
    // did.
    for (engine::ui::Button* toggle : {grid->arrowButton.Get(), grid->chestButton.Get()})
        toggle->onClick.Add(CallWhileAlive(grid, &ChestSlotGridUI::ButtonToggleGrid));
    auto* controller = bar->AddComponent<ChestSlotsController>();
    controller->chestSlotGridUI = grid;
    controller->mainViewUIManager = manager;
    // Appends the slots in index order, so position i in the controller's list is slot i of the
    // bank. The count comes from the bank, which keeps the number of displays equal to the number
    // of slots.
    for (int i = 0; i < ChestBank::numSlots; ++i) controller->chestSlotUIs.emplace_back(BuildSlot(bar, i));
    return controller;
}

// Both checks come before anything is created, so without a manager or a Main view no half-built
// bar is left behind.
ChestSlotsController* BuildChestSlotBar(const MainSceneUI& ui) {
    if (!ui.manager) return nullptr;
    UIView* mainView = ui.manager->views.Find(ViewNames::Main);
    if (!mainView) return nullptr;
    ChestSlotsController* controller = BuildChestSlotBarObject(&mainView->Owner(), ui.manager);
    auto* group = controller->Owner().GetComponent<UIParent>();
    // The Main view and the toggle view list the same group object, not a copy each, so there is
    // one bar with one state. The toggle view is optional: if it is not registered, the bar still
    // belongs to Main.
    mainView->uiParents.emplace_back(group);
    if (UIView* toggleView = ui.manager->views.Find(ViewNames::MainToggle))
        toggleView->uiParents.emplace_back(group);
    return controller;
}

// The screen and controller components sit on the root, and everything visible lies under
// "Parent". The contents can thus be switched off as a whole while the root and its components
// stay active.
void BuildPostBattleRewardScreen(GameObject* uiRoot, ChestSlotsController* slots) {
    GameObject* root = Node(uiRoot, "RewardScreen");
    auto* screen = root->AddComponent<RewardScreenUI>();
    GameObject* parent = Node(root, "Parent");
    screen->rewardScreenParent = parent;
    screen->headingLabel = TermLabel(Faded(parent, "Heading"), "Text", {});
    screen->RewardsParent = Faded(parent, "Rewards");
    // Icon, amount, second icon and VIP bonus are all children of this object, so hiding it hides
    // the whole meat reward at once.
    GameObject* meat = Faded(parent, "Meat");
    screen->meatParent = meat;
    GameObject* meatIcon = Faded(meat, "MeatIcon");
    meatIcon->AddComponent<engine::ui::Sprite>()->spriteName = "food";
    screen->meatSpriteT = meatIcon;
    screen->rewardAmountLabel = PlainLabel(meat, "Amount");
    GameObject* second = Faded(meat, "SecondMeat");
    second->AddComponent<engine::ui::Sprite>()->spriteName = "food";
    screen->secondMeatSprite = second;
    GameObject* bonus = Faded(meat, "VipBonus");
    TermLabel(bonus, "Text", Term("VipBonus"));
    screen->vipBonusLabel = bonus;
    GameObject* glow = Node(parent, "Glow");
    glow->AddComponent<engine::ui::Sprite>()->spriteName = "glow";
    screen->glow = glow;
    // The empty outline, the progress bar, the flying icon and the chest's spot are separate
    // siblings, so each can be shown or moved without the others.
    GameObject* empty = Faded(parent, "ChestEmpty");
    screen->chestEmptySprite = empty->AddComponent<engine::ui::Sprite>();
    screen->chestEmptySprite->spriteName = "chest_outline";
    GameObject* barObject = Faded(parent, "ChestBar");
    barObject->AddComponent<engine::ui::Slider>();
    auto* bar = barObject->AddComponent<BarDisplay>();
    bar->fractionLabel = PlainLabel(barObject, "Fraction");
    screen->chestBar = bar;
    GameObject* icon = Node(parent, "ChestIcon");
    auto* flight = icon->AddComponent<engine::ui::TweenPosition>();
    flight->to = {0, 120, 0};
    flight->duration = 0.5f;
    // The flight follows the game's time scale, so it slows down or stops along with the game.
    flight->ignoreTimeScale = false;
    // Starts disabled so that the icon does not fly off as soon as the screen is built. It must be
    // enabled to cover its 120 units in half a second.
    flight->SetEnabled(false);
    screen->chestIconT = flight;
    screen->chestParent = Node(parent, "ChestSpot");
    engine::ui::Button* collect = FadedButton(parent, "Collect", Term("Collect"));
    // The back key collects: what the screen shows was granted already, so it only ends the screen.
    MarkBackButton(collect, true);
    // The screen keeps the button's object, which is enough to show or hide it. The clicks are
    // attached to the button component further down.
    screen->collectButton = &collect->Owner();
    engine::ui::Button* carryOn = FadedButton(parent, "Continue", Term("Continue"));
    screen->continueButton = &carryOn->Owner();
    GameObject* vip = Faded(parent, "BecomeVIP");
    screen->BecomeVIPParent = vip;
    // This button calls the screen's method directly and does not go through `press` below, so no
    // forward sound is played from here.
    ButtonOn(Node(vip, "Button"), Term("BecomeVIP"))
        ->onClick.Add(CallWhileAlive(screen, &RewardScreenUI::ShowVipShop));
    GameObject* noSlots = Faded(parent, "NoSlots");
    TermLabel(noSlots, "Text", Term("NoFreeChestSlot"));
    // Moved in as one: its parts are plain.
    engine::ui::Button* ok = ButtonOn(Node(noSlots, "Ok"), Term("Ok"));
    screen->NoSlotsDialog = noSlots;
    // Makes a click handler from a pointer to one of the screen's click lists. For the collect
    // button it plays the forward sound and then calls all that is in CollectButtonPressed. The
    // list is read at the click, so listeners added after this point are called too. The screen is
    // held through a Ref, and once it is gone a click does nothing and makes no sound.
    const auto press =
        [ref = engine::Ref<RewardScreenUI>(screen)](engine::ui::ClickList RewardScreenUI::*list) {
            return [ref, list] {
                if (RewardScreenUI* alive = ref.Get()) {
                    UISounds::PlayForwardButton();
                    (alive->*list).Invoke();
                }
            };
        };
    collect->onClick.Add(press(&RewardScreenUI::CollectButtonPressed));
    carryOn->onClick.Add(press(&RewardScreenUI::ContinueButtonPressed));
    ok->onClick.Add(press(&RewardScreenUI::NoFreeSlotButtonPressed));
    // Comes last, when the screen's parts and click lists are all connected. The slots controller
    // is stored as passed in, without a check.
    auto* controller = root->AddComponent<RewardScreenController>();
    controller->rewardScreenUI = screen;
    controller->chestSlotController = slots;
}

}  // namespace Kestrune
