/*
 * Builds the Main, MainToggle and Follow screens, the menu popup with its two tabs, and the world
 * overlay components on the manager's object. Each builder creates nodes under the parent it is
 * given, adds components and stores pointers to them in the fields of a view or of MenuUI, whose
 * methods answer the menu's clicks. Panel groups collect in a view's uiParents, and their order
 * counts: the first one receives the back button and, on Main, the bars added by the scene
 * builder. Several lookups go by node name or child position, so names and creation order are part
 * of the wiring.
 */
#include "scenes/MainMenuScreens.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/i18n/Term.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "progression/quests/NewQuestsIcon.h"
#include "progression/quests/QuestsUI.h"
#include "scenes/CutsceneScene.h"
#include "scenes/GlossaryPopup.h"
#include "scenes/QuestScreens.h"
#include "scenes/SteeringScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/LanguageSwitcher.h"
#include "ui/framework/MainToggleView.h"
#include "ui/framework/MainView.h"
#include "ui/framework/MainViewBottomLeftParent.h"
#include "ui/framework/MenuUI.h"
#include "ui/framework/ReturnToMainButton.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIParentToggler.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/FollowTargetGenerator.h"
#include "ui/widgets/LabelSwitcher.h"
#include "ui/widgets/Under13ContentHider.h"
#include "world/FollowController.h"
#include "world/FollowTextDisplayer.h"
#include "world/FollowTextGenerator.h"
#include "world/FollowView.h"
#include "world/FollowViewMovementGuide.h"
#include "world/HorseFreeLookCam.h"
#include "world/SplashEffectSpawner.h"
#include "world/WorldLayers.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// The handler is a pointer to a MenuUI member, called on the captured menu at each click. The
// capture is a plain pointer, so the menu must live as long as the button can be clicked. The
// button is returned so that callers can hang a state label or a badge on its object.
template <class Handler>
engine::ui::Button* MenuButton(GameObject* parent, std::string name, std::string_view term, MenuUI* menu,
                               Handler handler) {
    engine::ui::Button* button = FadedButton(parent, std::move(name), term);
    button->onClick.Add([menu, handler] { (menu->*handler)(); });
    return button;
}

// A switch of the settings: its caption and, beside it, the on/off state.
LabelSwitcher* SwitchState(engine::ui::Button* button) {
    // The state label starts with an empty term. The LabelSwitcher goes on the label's own object,
    // and the caller keeps it in a MenuUI field.
    DynamicLocalizedUILabel* state = TermLabel(&button->Owner(), "State", {});
    return state->Owner().AddComponent<LabelSwitcher>();
}

// A popup whose contents come with the subsystem that owns it: a header and a close button for now.
PopupWindow* BuildEmptyPopup(GameObject* uiRoot, std::string name, std::string_view headerTerm) {
    GameObject* root = Node(uiRoot, std::move(name));
    auto* popup = root->AddComponent<PopupWindow>();
    TermLabel(Faded(root, "Header"), "Text", headerTerm);
    // Keep the name Close: BuildSocialMediaLinks finds this node by it to give the button another
    // handler.
    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    close->onClick.Add([popup] { popup->Hide(); });
    // Popups pass true here, while the back button of the screens passes false.
    MarkBackButton(close, true);
    return popup;
}

// Groups are appended, so the first call for a view decides which group is uiParents.front(), the
// one AddReturnToMainButton uses. The contents of the panel are then built under the returned
// group's object.
UIParent* PanelGroup(UIView* view, GameObject* screen, std::string name) {
    GameObject* group = Node(screen, std::move(name));
    auto* parent = group->AddComponent<UIParent>();
    view->uiParents.emplace_back(parent);
    return parent;
}

void BuildSettingsTab(GameObject* tab, MenuUI* menu) {
    menu->soundOnOffLabel = SwitchState(MenuButton(tab, "Sound", Term("Sound"), menu, &MenuUI::SoundSwitch));
    menu->musicOnOffLabel = SwitchState(MenuButton(tab, "Music", Term("Music"), menu, &MenuUI::MusicSwitch));
    menu->onlineOfflineLabel =
        SwitchState(MenuButton(tab, "Online", Term("Online"), menu, &MenuUI::SwitchOfflinePref));
    engine::ui::Button* camStyle =
        MenuButton(tab, "CamStyle", Term("Navigation Style"), menu, &MenuUI::ToggleCamStyle);
    // Unlike the three switches above, this button has no State child: its own caption is the
    // label the menu keeps. It is taken as the first child of the button's object, so no other
    // child may come ahead of the caption.
    menu->camStyleLabel =
        camStyle->Owner().transform.Children().front()->Owner().GetComponent<DynamicLocalizedUILabel>();
    MenuButton(tab, "ChangeRoom", Term("Change Room"), menu, &MenuUI::ChangeRoom);
    // One LanguageSwitcher on the tab serves both buttons below and holds the label for the
    // current language. That label is a plain Label without a term, unlike the caption beside it.
    auto* languages = tab->AddComponent<LanguageSwitcher>();
    GameObject* languageRow = Faded(tab, "Language");
    TermLabel(languageRow, "Text", Term("Language"));
    languages->currentLanguageLabel =
        engine::CreateObject("Current", languageRow)->AddComponent<engine::ui::Label>();
    FadedButton(tab, "LanguageDown", Term("Previous"))->onClick.Add([languages] {
        languages->ChangeLanguageDown();
    });
    FadedButton(tab, "LanguageUp", Term("Next"))->onClick.Add([languages] { languages->ChangeLanguageUp(); });
}

void BuildShortcutsTab(GameObject* tab, MenuUI* menu) {
    // The names Quests and New form the path Quests/New that BuildMainMenu looks up under this
    // tab. If either changes, the lookup finds nothing and the quest log gets no NewQuestsIcon,
    // with no error to show for it.
    engine::ui::Button* quests = MenuButton(tab, "Quests", Term("Quests"), menu, &MenuUI::Quests);
    // The badge of new quests; the quest log switches it.
    TermLabel(&quests->Owner(), "New", Term("Quest_New"));
    MenuButton(tab, "Stables", Term("Stables"), menu, &MenuUI::Stables);
    MenuButton(tab, "Breeding", Term("Breeding"), menu, &MenuUI::GoToBreedingView);
    MenuButton(tab, "Evolution", Term("Evolution"), menu, &MenuUI::GoToEvolutionView);
    MenuButton(tab, "Glossary", Term("Glossary"), menu, &MenuUI::GoToGlossary);
    MenuButton(tab, "Cutscenes", Term("Cutscenes"), menu, &MenuUI::ShowCutsceneList);
    // The tab walks fold the holder; the ban switches the entry inside it, so neither undoes the other.
    GameObject* rateHolder = Faded(tab, "RateUs");
    GameObject* rate = engine::CreateObject("Button", rateHolder);
    rate->AddComponent<engine::ui::Widget>();
    rate->AddComponent<engine::ui::Sprite>();
    rate->AddComponent<engine::ui::BoxCollider>();
    TermLabel(rate, "Label", Term("Rate Us"));
    menu->rateButton = rate->AddComponent<engine::ui::Button>();
    menu->rateButton->onClick.Add([menu] { menu->RateUs(); });
    MenuButton(tab, "FreePrize", Term("Free Prize"), menu, &MenuUI::FreePrize);
}

PopupWindow* BuildSocialMediaLinks(GameObject* uiRoot, MenuUI* menu) {
    PopupWindow* popup = BuildEmptyPopup(uiRoot, "SocialMediaLinks", Term("Free Prize"));
    GameObject* links = Faded(&popup->Owner(), "Links");
    TermLabel(links, "Text", Term("Follow us for a free prize!"));
    // The hider is given the Links node alone, so the popup's header and close button remain when
    // the links are taken away.
    popup->Owner().AddComponent<Under13ContentHider>()->objectsToDeactivate.emplace_back(links);
    // The popup's own close goes through the menu's handler.
    auto* close = popup->Owner().transform.Find("Close")->Owner().GetComponent<engine::ui::Button>();
    // Set replaces the handler that BuildEmptyPopup added, where Add would keep both. Hiding this
    // popup is therefore up to MenuUI::CloseSocialMediaLinks.
    close->onClick.Set([menu] { menu->CloseSocialMediaLinks(); });
    return popup;
}

}  // namespace

// Panels must stay the first group, ahead of the bottom-left one, because BuildMainView takes
// uiParents.front() as the home of the XP and energy bars. This screen gets no back button, being
// the place that button leads to.
UIView* BuildMainScreen(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::Main)));
    auto* view = screen->AddComponent<MainView>();
    UIParent* top = PanelGroup(view, screen, "Panels");
    // The menu is looked up at click time instead of being captured, because BuildMainSceneScreens
    // builds the screens before the menu. While there is no MenuUI, the click does nothing.
    FadedButton(&top->Owner(), "MenuButton", Term("Menu"))->onClick.Add([] {
        if (auto* menu = engine::Engine::Get().FindObjectOfType<MenuUI>(true)) menu->Show();
    });
    GameObject* bottomLeftObject = Node(screen, "BottomLeft");
    auto* bottomLeft = bottomLeftObject->AddComponent<MainViewBottomLeftParent>();
    bottomLeft->habitatButton = FadedButton(bottomLeftObject, "HabitatButton", Term("Habitats"));
    bottomLeft->shopButton = FadedButton(bottomLeftObject, "ShopButton", Term("Shop"));
    // MainViewBottomLeftParent is itself the panel group, so it is listed directly instead of
    // going through PanelGroup.
    view->uiParents.emplace_back(bottomLeft);
    return view;
}

UIView* BuildMainToggleScreen(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::MainToggle)));
    auto* view = screen->AddComponent<MainToggleView>();
    PanelGroup(view, screen, "Panels");
    AddReturnToMainButton(view);
    return view;
}

UIView* BuildFollowScreen(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::Follow)));
    // The rig sleeps until the view first shows: awake, it would take the world's taps.
    // In the world, not under the screen: the rig keeps running while other screens cover this one.
    GameObject* rig = engine::CreateObject("HorseFollowCameraRig");
    rig->SetActive(false);
    GameObject* pivot = engine::CreateObject("Pivot", rig);
    GameObject* cameraObject = engine::CreateObject("FollowCamera", pivot);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The camera has its own switch besides the inactive rig, so activating the rig does not by
    // itself enable the camera.
    camera->SetEnabled(false);
    auto* freeLook = rig->AddComponent<HorseFreeLookCam>();
    freeLook->autoTargetPlayer = false;  // the view names the body; a lost one sends the screen to Main
    freeLook->moveToParticleEffect = "MoveToMarker";
    WorldLayers::Register();  // the screens may be built before the world
    // GetMask resolves the layer names here, so the registration above has to come first.
    freeLook->layerMask = engine::LayerMask::GetMask({"Default", "terrain", "Horse"});
    auto* view = screen->AddComponent<FollowView>();
    view->horseFollowCameraRig = rig;
    // BuildChaseView later copies the rig and viewCamera from this view, so both must be set by
    // the time this function returns. The chase and the follow screen then work on the same
    // objects.
    view->followCamera = camera;
    view->viewCamera = camera;
    PanelGroup(view, screen, "Panels");
    AddReturnToMainButton(view);
    BuildMovementPanel(view);
    // The guide is switched off before its component is added and switched on once the fields are
    // filled, so it never wakes with an empty followView. Like the rig, it has no parent and so
    // stands outside the screen.
    GameObject* guideObject = engine::CreateObject("FollowViewMovementGuide");
    guideObject->SetActive(false);
    auto* guide = guideObject->AddComponent<FollowViewMovementGuide>();
    guide->clickParticleTemplate = "MoveToMarker";
    guide->followView = view;
    guideObject->SetActive(true);
    return view;
}

// A null view, a view without groups or an empty first entry gets no button and no message, so
// builders must add their first group before calling this. No click handler is added here: going
// back is the work of the ReturnToMainButton component.
void AddReturnToMainButton(UIView* view) {
    if (!view || view->uiParents.empty() || !view->uiParents.front()) return;
    engine::ui::Button* back = FadedButton(&view->uiParents.front()->Owner(), "ReturnToMain", Term("Back"));
    back->Owner().AddComponent<ReturnToMainButton>();
    MarkBackButton(back, false);
}

// The quest log, glossary, cutscene list and social links are built from uiRoot, not from the
// menu's node, and the menu keeps pointers to them.
MenuUI* BuildMainMenu(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "Menu");
    auto* menu = root->AddComponent<MenuUI>();
    menu->roomNameLabel = TermLabel(Faded(root, "RoomInfo"), "Text", {});

    GameObject* tabsObject = Node(root, "Tabs");
    auto* tabs = tabsObject->AddComponent<TabUI>();
    GameObject* tabButtons = Node(tabsObject, "TabButtons");
    tabs->tabSwitcherParent = tabButtons;
    // The switch buttons and the tabs are listed in the same order, Settings at index 0 and Game
    // at index 1. A new tab needs its entry at the same place in both lists.
    tabs->tabSwitchButtons.emplace_back(FadedButton(tabButtons, "SettingsTab", Term("Settings")));
    tabs->tabSwitchButtons.emplace_back(FadedButton(tabButtons, "GameTab", Term("Game")));
    GameObject* settings = Node(tabsObject, "Settings");
    GameObject* shortcuts = Node(tabsObject, "Game");
    tabs->tabs = {settings, shortcuts};
    menu->menuTabs = tabs;
    BuildSettingsTab(settings, menu);
    BuildShortcutsTab(shortcuts, menu);

    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    close->onClick.Add([menu] { menu->Hide(); });
    MarkBackButton(close, true);

    menu->questsUI = BuildQuestLog(uiRoot);
    // The icon component goes on the quest log and merely points at the badge, so it does not sit
    // on the object it switches. This needs both the shortcuts tab and the quest log to be built
    // already.
    if (engine::Transform* badge = shortcuts->transform.Find("Quests/New"))
        menu->questsUI->Owner().AddComponent<NewQuestsIcon>()->badge = &badge->Owner();
    BuildQuestNotifier(uiRoot);
    menu->gameInfoPopup = BuildGlossaryPopup(uiRoot);
    menu->watchCutscenesMenu = BuildWatchCutscenesMenu(uiRoot);
    menu->socialMediaLinksPopup = BuildSocialMediaLinks(uiRoot, menu);
    return menu;
}

// The components live on the manager's object, while the nodes that hold their overlays and labels
// hang directly under uiRoot. BuildMainSceneScreens calls this before any screen exists, so
// nothing added here can expect to find a view at once.
void BuildWorldOverlays(GameObject* managerObject, GameObject* uiRoot) {
    auto* generator = managerObject->AddComponent<FollowTargetGenerator>();
    generator->followTargetParent = Node(uiRoot, "Overlays");
    managerObject->AddComponent<UIOverlayDisplayer>();
    // The scripts object: walking bodies find the splash service on it.
    managerObject->SetTag("Scripts");
    managerObject->AddComponent<SplashEffectSpawner>();
    auto* labels = managerObject->AddComponent<FollowTextGenerator>();
    labels->followTextParent = Node(uiRoot, "Labels");
    // The colours are given by position, two for each personality, so their order must match the
    // order WolfPersonalityColours expects.
    auto* names = managerObject->AddComponent<FollowTextDisplayer>();
    // Editor data: each personality's name colours, top to bottom.
    names->personalityColours = WolfPersonalityColours{
        {1.0f, 0.85f, 0.3f, 1}, {0.8f, 0.5f, 0.1f, 1}, {0.6f, 0.8f, 1.0f, 1}, {0.3f, 0.5f, 0.9f, 1},
        {0.9f, 0.4f, 0.3f, 1},  {0.6f, 0.2f, 0.1f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 1}};
    managerObject->AddComponent<UIParentToggler>();
    // Finds the follow view at its begin step, once the screens are built.
    managerObject->AddComponent<FollowController>();
}

}  // namespace Kestrune
