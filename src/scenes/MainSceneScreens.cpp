/*
 * Assembles the main scene's interface under one root and returns the pointers that other code
 * needs in a MainSceneUI. BuildMainSceneScreens drives it: the framework and manager come first,
 * then the screens, which are entered by name in the manager's views, then the popups and the
 * parts that attach to finished screens. The MainSceneUI is passed along and filled on the way, so
 * later steps can rely on what earlier ones stored. Dialogs work differently: they are registered
 * as templates, and the framework holds just their names.
 */
#include "scenes/MainSceneScreens.h"

#include <string>

#include "core/util/CurrencyName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "progression/chests/ChestContentView.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestChestSlider.h"
#include "progression/shop/ShopEntryUIParent.h"
#include "progression/shop/ShopEntryView.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "scenes/BreedScreen.h"
#include "scenes/ChestShop.h"
#include "scenes/ChestSlotBar.h"
#include "scenes/EventScreens.h"
#include "scenes/EvolutionScreen.h"
#include "scenes/HabitatScreen.h"
#include "scenes/MainMenuScreens.h"
#include "scenes/QuestScreens.h"
#include "scenes/RewardScreens.h"
#include "scenes/SceneTemplates.h"
#include "scenes/ShopScreen.h"
#include "scenes/SteeringScreens.h"
#include "scenes/TransformationScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/GoToViewButton.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/NumberDisplayLabel.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/levels/PlayerXPDisplay.h"
#include "world/ChaseView.h"
#include "world/FollowView.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// These names tie two places together: RegisterDialogTemplates registers the templates under them,
// and BuildFramework hands them to the framework. Using the constants in both keeps the two from
// drifting apart.
constexpr const char* DIALOG_TWO_ANSWERS = "Dialog1";
constexpr const char* DIALOG_SECOND = "Dialog2";
constexpr const char* DIALOG_NOTICE = "Dialog3";

// ---- Framework ------------------------------------------------------------------------------------

// The toast: container, panel, label (the framework finds the label at its first child's first child).
GameObject* BuildToast(GameObject* uiRoot) {
    GameObject* info = Node(uiRoot, "Info");
    GameObject* panel = Faded(info, "InfoPanel");
    TermLabel(panel, "InfoLabel", {});
    return info;
}

// The shared dialog: header, body, image and the buttons a template has.
void RegisterDialogTemplate(const char* name, bool twoAnswers) {
    // The lambda builds a fresh dialog under the given parent each time the template is used. It
    // runs after this function has returned, so it captures twoAnswers by value.
    engine::Prefabs::Register(name, [twoAnswers](GameObject* parent) {
        GameObject* root = engine::CreateObject("Dialog", parent);
        root->AddComponent<engine::ui::Widget>();
        auto* panel = root->AddComponent<DialogPanel>();
        panel->header = TermLabel(Faded(root, "Header"), "Text", {});
        panel->body = TermLabel(Faded(root, "Body"), "Text", {});
        panel->image = Faded(root, "Image")->AddComponent<engine::ui::Sprite>();
        panel->button1 = FadedButton(root, "Button1", {});
        // With twoAnswers false, as for Dialog3, button2 stays unassigned, so code that works with
        // a DialogPanel has to allow for a dialog without it.
        if (twoAnswers) panel->button2 = FadedButton(root, "Button2", {});
        panel->closeButton = FadedButton(root, "Close", engine::i18n::Term("Close"));
        MarkBackButton(panel->closeButton.Get(), true);
        return root;
    });
}

}  // namespace

// The dialogs are stored as template names, not objects, so nothing is built for them here. The
// toast is a child of uiRoot, beside the framework's own object, and is handed over as the outer
// node because the label is found from there.
UIFramework* BuildFramework(GameObject* uiRoot) {
    auto* framework = engine::CreateObject("UIFramework", uiRoot)->AddComponent<UIFramework>();
    framework->uiRoot = uiRoot;
    framework->info = BuildToast(uiRoot);
    framework->dialog1 = DIALOG_TWO_ANSWERS;
    framework->dialog2 = DIALOG_SECOND;
    framework->dialog3 = DIALOG_NOTICE;
    return framework;
}

namespace {

// ---- Screens --------------------------------------------------------------------------------------

// A screen with one panel group of its own, still empty: its contents come with the subsystem that
// owns the screen.
UIView* BuildScreen(GameObject* screens, ViewNames name) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(name)));
    auto* view = screen->AddComponent<UIView>();
    GameObject* group = Node(screen, "Panels");
    // The group has to be in uiParents before the next call, which adds no button to a view
    // without groups.
    view->uiParents.emplace_back(group->AddComponent<UIParent>());
    AddReturnToMainButton(view);
    return view;
}

// A label without a term, for text that is a value, such as a level or an amount. It returns the
// object instead of the label, so a caller can either fetch the Label or add a component next to
// it, as BuildCurrency does with NumberDisplayLabel.
GameObject* Plain(GameObject* parent, std::string name) {
    GameObject* node = engine::CreateObject(std::move(name), parent);
    node->AddComponent<engine::ui::Label>();
    return node;
}

// A bar: slider with its fraction label beside it.
BarDisplay* Bar(GameObject* parent, std::string name) {
    // The slider and the BarDisplay share one object, and the fraction label is a child of it.
    // BuildPlayerXPDisplay adds its own component and a level label to the same object.
    GameObject* node = Faded(parent, std::move(name));
    node->AddComponent<engine::ui::Slider>();
    auto* bar = node->AddComponent<BarDisplay>();
    bar->fractionLabel = Plain(node, "Fraction")->GetComponent<engine::ui::Label>();
    return bar;
}

// One currency of the bar: a panel group of its own (popups keep it up beside them) with the
// currency's button and its counter.
UIParent* BuildCurrency(GameObject* bar, CurrencyUIManager* manager, CurrencyName currency,
                        const char* name) {
    // The one name serves several purposes. For "Meat" the group is MeatParent, the button object
    // and its sprite are both Meat, and the counter's node is MeatAmount, so changing the name
    // also changes which sprite is asked for.
    GameObject* group = Node(bar, std::string(name) + "Parent");
    auto* parent = group->AddComponent<UIParent>();
    GameObject* buttonObject = Faded(group, name);
    buttonObject->AddComponent<engine::ui::Sprite>()->spriteName = name;
    buttonObject->AddComponent<engine::ui::BoxCollider>();
    CurrencyButtonInfo info;
    info.currencyButton = buttonObject->AddComponent<engine::ui::Button>();
    GameObject* counter = Faded(group, std::string(name) + "Amount");
    info.currencyLabel = Plain(counter, "Number")->AddComponent<NumberDisplayLabel>();
    // The entry is added once both its button and its label are set. The currency is the key, so
    // each one is built once.
    manager->currencyButtons.Add(currency, info);
    return parent;
}

// The currency bar: every currency's group is a panel group of the Main screen, so it survives the
// popups that show it.
void BuildCurrencyBar(GameObject* screen, UIView* view, MainSceneUI& ui) {
    GameObject* bar = Node(screen, "CurrencyBar");
    // The manager must exist before the first BuildCurrency call, since each call adds its button
    // to it.
    ui.currencyBar = bar->AddComponent<CurrencyUIManager>();
    ui.foodParent = BuildCurrency(bar, ui.currencyBar, CurrencyName::Meat, "Meat");
    ui.goldParent = BuildCurrency(bar, ui.currencyBar, CurrencyName::Gold, "Gold");
    ui.gemsParent = BuildCurrency(bar, ui.currencyBar, CurrencyName::Gems, "Gems");
    // The two orb groups are kept as locals and reach the view through the loop below, while the
    // other three are also stored in ui. The loop appends all five behind the groups Main already
    // has, so Panels stays first.
    UIParent* breedOrbs = BuildCurrency(bar, ui.currencyBar, CurrencyName::BreedOrbs, "BreedOrbs");
    UIParent* evolveOrbs = BuildCurrency(bar, ui.currencyBar, CurrencyName::EvolveOrbs, "EvolveOrbs");
    for (UIParent* group : {ui.foodParent, ui.goldParent, ui.gemsParent, breedOrbs, evolveOrbs})
        view->uiParents.emplace_back(group);
}

// The player's level number over the level bar.
void BuildPlayerXPDisplay(GameObject* panels) {
    BarDisplay* bar = Bar(panels, "PlayerXP");
    auto* display = bar->Owner().AddComponent<PlayerXPDisplay>();
    display->playerLevel = Plain(&bar->Owner(), "PlayerLevel")->GetComponent<engine::ui::Label>();
}

// The bars go under Main's first group, which BuildMainScreen makes its Panels node. Besides
// returning the view, this fills the energy bar and the currency fields of ui, so it has to run
// before the builders that receive ui later.
UIView* BuildMainView(GameObject* screens, MainSceneUI& ui) {
    UIView* view = BuildMainScreen(screens);
    GameObject* panels = &view->uiParents.front()->Owner();
    BuildPlayerXPDisplay(panels);
    ui.energyBar = Bar(panels, "Energy");
    BuildCurrencyBar(&view->Owner(), view, ui);
    return view;
}
// The back button is added here, so BuildHabitatScreen must return a view that already has a panel
// group; otherwise the screen is left without one.
UIView* BuildHabitatView(GameObject* screens) {
    UIView* view = BuildHabitatScreen(screens);
    AddReturnToMainButton(view);
    return view;
}
// BuildFollowScreen already adds the back button, and so does BuildMainToggleScreen for its
// screen. Adding it in these wrappers as well would give the screen two.
UIView* BuildFollowView(GameObject* screens) {
    return BuildFollowScreen(screens);
}
UIView* BuildBreedView(GameObject* screens) {
    return BuildBreedScreen(screens);
}
UIView* BuildShopView(GameObject* screens) {
    return BuildShopScreen(screens);
}
UIView* BuildMainToggleView(GameObject* screens) {
    return BuildMainToggleScreen(screens);
}
UIView* BuildFollowToggleView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::FollowToggle);
}
// The shop's entry; its buttons to the shop's tabs come with the chest shop.
UIView* BuildShopEntryView(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::ShopEntry)));
    auto* view = screen->AddComponent<ShopEntryView>();
    // ShopEntryUIParent must be the first group: BuildChestShopOnScreens takes uiParents.front()
    // as the place for the chest shop's buttons.
    view->uiParents.emplace_back(Node(screen, "Panels")->AddComponent<ShopEntryUIParent>());
    AddReturnToMainButton(view);
    return view;
}
UIView* BuildChestContentView(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::ChestContentView)));
    auto* view = screen->AddComponent<ChestContentView>();
    view->uiParents.emplace_back(Node(screen, "Panels")->AddComponent<UIParent>());
    AddReturnToMainButton(view);
    return view;
}
UIView* BuildEvolutionView(GameObject* screens) {
    return BuildEvolutionScreen(screens);
}
UIView* BuildNewSkillView(GameObject* screens) {
    return BuildNewSkillScreen(screens);
}
// The chase borrows the follow view's rig and camera. It has no way back to Main of its own: the run
// is called off by a tap on the world, and the chase ends by itself.
UIView* BuildChaseView(GameObject* screens, const UIView* follow) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::ChaseView)));
    auto* view = screen->AddComponent<ChaseView>();
    // The cast gives null when follow is null or is not a FollowView. The chase view is still
    // built then, but its rig and camera are left unassigned and nothing is logged.
    if (const auto* followView = dynamic_cast<const FollowView*>(follow)) {
        view->horseFollowCameraRig = followView->horseFollowCameraRig;
        view->viewCamera = followView->viewCamera;
    }
    view->uiParents.emplace_back(Node(screen, "Panels")->AddComponent<UIParent>());
    return view;
}
UIView* BuildCharacterTransformationView(GameObject* screens) {
    return BuildCharacterTransformationScreen(screens);
}

// Needs ui.manager to be set, because the views go into its table. Each screen is stored under the
// name that later lookups use, such as Shop and ShopEntry for the chest shop.
void RegisterScreens(MainSceneUI& ui, GameObject* uiRoot) {
    GameObject* screens = Node(uiRoot, "Screens");
    UIViewLookup& views = ui.manager->views;
    views.Add(ViewNames::Main, BuildMainView(screens, ui));
    views.Add(ViewNames::Habitat, BuildHabitatView(screens));
    views.Add(ViewNames::Follow, BuildFollowView(screens));
    views.Add(ViewNames::Breed, BuildBreedView(screens));
    views.Add(ViewNames::Shop, BuildShopView(screens));
    views.Add(ViewNames::MainToggle, BuildMainToggleView(screens));
    views.Add(ViewNames::FollowToggle, BuildFollowToggleView(screens));
    views.Add(ViewNames::ShopEntry, BuildShopEntryView(screens));
    views.Add(ViewNames::ChestContentView, BuildChestContentView(screens));
    views.Add(ViewNames::EvolutionView, BuildEvolutionView(screens));
    views.Add(ViewNames::NewSkillView, BuildNewSkillView(screens));
    // Follow must already be in the table here, since the chase takes its rig and camera from that
    // view. Moving this line above the Follow entry would leave the chase without them.
    views.Add(ViewNames::ChaseView, BuildChaseView(screens, views.Find(ViewNames::Follow)));
    views.Add(ViewNames::CharacterTransformationView, BuildCharacterTransformationView(screens));
}

// ---- Screenshot panels ----------------------------------------------------------------------------

void BuildScreenshotPanels(MainSceneUIManager* manager, GameObject* uiRoot) {
    GameObject* pleaseWait = Node(uiRoot, "PleaseWait");
    TermLabel(Faded(pleaseWait, "Panel"), "Text", engine::i18n::Term("PleaseWait"));
    // The manager gets the outer nodes of both panels, not the label or image inside, so switching
    // one of them covers its whole contents.
    manager->pleaseWaitLabelParent = pleaseWait;
    GameObject* logo = Node(uiRoot, "Logo");
    Faded(logo, "Image")->AddComponent<engine::ui::Sprite>()->spriteName = "logo";
    manager->logoParent = logo;
}

// The chest shop joins the shop screen and the shop entry, both built by the screens' table: the shop
// screen's object carries its menu, the entry's first group holds its buttons.
void BuildChestShopOnScreens(MainSceneUIManager& manager) {
    // The menu is a component on the shop screen's own object, so BuildShopScreen has to put it
    // there. A missing view, menu or group ends up as a null pointer, and the single check below
    // covers each case: the error is logged, the chest shop is skipped and the rest of the scene
    // still gets built.
    UIView* shop = manager.views.Find(ViewNames::Shop);
    UIView* entry = manager.views.Find(ViewNames::ShopEntry);
    auto* menu = shop ? shop->Owner().GetComponent<ShopMainMenuUIParent>() : nullptr;
    UIParent* entryPanels = entry && !entry->uiParents.empty() ? entry->uiParents.front().Get() : nullptr;
    if (!menu || !entryPanels) {
        engine::Log::Error("The shop screen or its entry is missing; the chest shop is not built.");
        return;
    }
    BuildChestShop(*menu, entryPanels->Owner());
}

// ---- Popups ---------------------------------------------------------------------------------------

// The level-up celebration; its contents start folded and come in with the popup's show.
void BuildPlayerLevelUpPanel(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "PlayerLevelUp");
    auto* panel = root->AddComponent<PlayerLevelUpPanel>();
    panel->particleEffectSpawnPos = root;
    panel->playerLevel = Plain(Faded(root, "Title"), "Text")->GetComponent<engine::ui::Label>();
    panel->levelNumLabel = Plain(Faded(root, "Number"), "Text")->GetComponent<engine::ui::Label>();
    panel->goldAdded = Plain(Faded(root, "GoldAdded"), "Text")->GetComponent<engine::ui::Label>();
    panel->gemsAdded = Plain(Faded(root, "GemsAdded"), "Text")->GetComponent<engine::ui::Label>();
    panel->okButton = FadedButton(root, "Ok", {});
    // Hide is a member of PopupWindow, so the panel is cast to that type to match the member
    // pointer.
    panel->okButton->onClick.Add(CallWhileAlive(static_cast<PopupWindow*>(panel), &PopupWindow::Hide));
    MarkBackButton(panel->okButton.Get(), true);
    // The progress quest chest, openable here when the level's last claim filled it.
    QuestChestSlider* slider = BuildQuestChestSlider(
        Faded(root, "QuestChest"), CallWhileAlive(panel, &PlayerLevelUpPanel::OpenProgressChest));
    // The slider is held through an engine::Ref and checked at each call, so a refresh after the
    // slider is gone does nothing. The quest controller is looked up each time instead of being
    // captured, so it need not exist while the panel is built; without one the slider is left as
    // it was.
    panel->refreshQuestChestSlider = [slider = engine::Ref<QuestChestSlider>(slider)] {
        if (!slider) return;
        if (auto* quests = slider->Owner().OwnerEngine().FindObjectOfType<ProgressQuestController>(true))
            quests->UpdateQuestChestSlider(*slider.Get());
    };
}

}  // namespace

// The order of the steps matters. The manager comes before the screens that register in it, and
// the screens come before the chest slot bar, which receives the filled ui, and before the chest
// shop, which looks up two of them. The menu can come late because Main's menu button searches for
// it when clicked.
MainSceneUI BuildMainSceneScreens(GameObject* uiRoot) {
    // A root that already has a UIRoot keeps it, so a second one is never added.
    if (!uiRoot->GetComponent<engine::ui::UIRoot>()) uiRoot->AddComponent<engine::ui::UIRoot>();
    BuildFramework(uiRoot);
    MainSceneUI ui;
    GameObject* managerObject = engine::CreateObject("MainUI", uiRoot);
    BuildWorldOverlays(managerObject, uiRoot);
    ui.manager = managerObject->AddComponent<MainSceneUIManager>();
    RegisterScreens(ui, uiRoot);
    BuildRewardScreens(uiRoot, ui);
    // The chest slot bar is built first, as the argument, and its result goes straight to the
    // post-battle screen.
    BuildPostBattleRewardScreen(uiRoot, BuildChestSlotBar(ui));
    BuildChestShopOnScreens(*ui.manager);
    BuildEventScreens(uiRoot, ui);
    BuildMainMenu(uiRoot);
    BuildPlayerLevelUpPanel(uiRoot);
    BuildScreenshotPanels(ui.manager, uiRoot);
    BuildJoystick(uiRoot, *ui.manager);
    return ui;
}

// Must run before the first dialog is opened. It does not depend on BuildMainSceneScreens, because
// the framework knows the templates by name alone. The first two have two answer buttons and the
// third has one.
void RegisterDialogTemplates() {
    RegisterDialogTemplate(DIALOG_TWO_ANSWERS, true);
    RegisterDialogTemplate(DIALOG_SECOND, true);
    RegisterDialogTemplate(DIALOG_NOTICE, false);
}

}  // namespace Kestrune
