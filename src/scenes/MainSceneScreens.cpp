#include "scenes/MainSceneScreens.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "scenes/MainMenuScreens.h"
#include "ui/DialogPanel.h"
#include "ui/DynamicLocalizedUILabel.h"
#include "ui/MainSceneUIManager.h"
#include "ui/UIFramework.h"
#include "ui/UIParent.h"
#include "ui/UIView.h"
#include "ui/ViewNames.h"

namespace Kestrune {

namespace {

using engine::GameObject;

constexpr const char* DIALOG_TWO_ANSWERS = "Dialog1";
constexpr const char* DIALOG_SECOND = "Dialog2";
constexpr const char* DIALOG_NOTICE = "Dialog3";

GameObject* Node(GameObject* parent, std::string name) {
    GameObject* node = engine::CreateObject(std::move(name), parent);
    node->AddComponent<engine::ui::Widget>();
    return node;
}

// An element that pops in and out: it fades, and starts hidden.
GameObject* Faded(GameObject* parent, std::string name) {
    GameObject* node = Node(parent, std::move(name));
    node->AddComponent<engine::ui::TweenAlpha>();
    node->GetComponent<engine::ui::Widget>()->SetAlpha(0);
    node->SetActive(false);
    return node;
}

DynamicLocalizedUILabel* TermLabel(GameObject* parent, std::string name, std::string_view term) {
    GameObject* node = engine::CreateObject(std::move(name), parent);
    node->AddComponent<engine::ui::Label>();
    auto* label = node->AddComponent<DynamicLocalizedUILabel>();
    if (!term.empty()) label->SetTextFromTerm(term);
    return label;
}

engine::ui::Button* FadedButton(GameObject* parent, std::string name, std::string_view term) {
    GameObject* node = Faded(parent, std::move(name));
    node->AddComponent<engine::ui::Sprite>();
    node->AddComponent<engine::ui::BoxCollider>();
    TermLabel(node, "Label", term);
    return node->AddComponent<engine::ui::Button>();
}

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
    engine::Prefabs::Register(name, [twoAnswers](GameObject* parent) {
        GameObject* root = engine::CreateObject("Dialog", parent);
        root->AddComponent<engine::ui::Widget>();
        auto* panel = root->AddComponent<DialogPanel>();
        panel->header = TermLabel(Faded(root, "Header"), "Text", {});
        panel->body = TermLabel(Faded(root, "Body"), "Text", {});
        panel->image = Faded(root, "Image")->AddComponent<engine::ui::Sprite>();
        panel->button1 = FadedButton(root, "Button1", {});
        if (twoAnswers) panel->button2 = FadedButton(root, "Button2", {});
        panel->closeButton = FadedButton(root, "Close", engine::i18n::Term("Close"));
        return root;
    });
}

UIFramework* BuildFramework(GameObject* uiRoot) {
    auto* framework = engine::CreateObject("UIFramework", uiRoot)->AddComponent<UIFramework>();
    framework->uiRoot = uiRoot;
    framework->info = BuildToast(uiRoot);
    framework->dialog1 = DIALOG_TWO_ANSWERS;
    framework->dialog2 = DIALOG_SECOND;
    framework->dialog3 = DIALOG_NOTICE;
    RegisterDialogTemplate(DIALOG_TWO_ANSWERS, true);
    RegisterDialogTemplate(DIALOG_SECOND, true);
    RegisterDialogTemplate(DIALOG_NOTICE, false);
    return framework;
}

// ---- Screens --------------------------------------------------------------------------------------

// A screen with one panel group of its own, still empty: its contents come with the subsystem that
// owns the screen.
UIView* BuildScreen(GameObject* screens, ViewNames name) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(name)));
    auto* view = screen->AddComponent<UIView>();
    GameObject* group = Node(screen, "Panels");
    view->uiParents.emplace_back(group->AddComponent<UIParent>());
    AddReturnToMainButton(view);
    return view;
}

UIView* BuildMainView(GameObject* screens) {
    return BuildMainScreen(screens);
}
UIView* BuildHabitatView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::Habitat);
}
UIView* BuildFollowView(GameObject* screens) {
    return BuildFollowScreen(screens);
}
UIView* BuildBreedView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::Breed);
}
UIView* BuildShopView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::Shop);
}
UIView* BuildMainToggleView(GameObject* screens) {
    return BuildMainToggleScreen(screens);
}
UIView* BuildFollowToggleView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::FollowToggle);
}
UIView* BuildShopEntryView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::ShopEntry);
}
UIView* BuildChestContentView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::ChestContentView);
}
UIView* BuildEvolutionView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::EvolutionView);
}
UIView* BuildNewSkillView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::NewSkillView);
}
UIView* BuildChaseView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::ChaseView);
}
UIView* BuildCharacterTransformationView(GameObject* screens) {
    return BuildScreen(screens, ViewNames::CharacterTransformationView);
}

void RegisterScreens(MainSceneUIManager* manager, GameObject* uiRoot) {
    GameObject* screens = Node(uiRoot, "Screens");
    UIViewLookup& views = manager->views;
    views.Add(ViewNames::Main, BuildMainView(screens));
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
    views.Add(ViewNames::ChaseView, BuildChaseView(screens));
    views.Add(ViewNames::CharacterTransformationView, BuildCharacterTransformationView(screens));
}

// ---- Screenshot panels ----------------------------------------------------------------------------

void BuildScreenshotPanels(MainSceneUIManager* manager, GameObject* uiRoot) {
    GameObject* pleaseWait = Node(uiRoot, "PleaseWait");
    TermLabel(Faded(pleaseWait, "Panel"), "Text", engine::i18n::Term("PleaseWait"));
    manager->pleaseWaitLabelParent = pleaseWait;
    GameObject* logo = Node(uiRoot, "Logo");
    Faded(logo, "Image")->AddComponent<engine::ui::Sprite>()->spriteName = "logo";
    manager->logoParent = logo;
}

}  // namespace

MainSceneUIManager* BuildMainSceneScreens(GameObject* uiRoot) {
    if (!uiRoot->GetComponent<engine::ui::UIRoot>()) uiRoot->AddComponent<engine::ui::UIRoot>();
    BuildFramework(uiRoot);
    GameObject* managerObject = engine::CreateObject("MainUI", uiRoot);
    BuildWorldOverlays(managerObject, uiRoot);
    auto* manager = managerObject->AddComponent<MainSceneUIManager>();
    RegisterScreens(manager, uiRoot);
    BuildMainMenu(uiRoot);
    BuildScreenshotPanels(manager, uiRoot);
    return manager;
}

}  // namespace Kestrune
