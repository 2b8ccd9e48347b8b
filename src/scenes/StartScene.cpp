/*
 * Builds the first-run wizard as one tree of UI objects and hands the wizard component pointers to
 * the parts it drives. Each page builder makes a sliding panel, fills it with labels and buttons,
 * binds the clicks to wizard methods and stores the page's panel and group on the wizard.
 * BuildStartScene makes the loggers, the root and the wizard before the pages, and connects
 * loggers and wizard last, since that step needs both.
 */
#include "scenes/StartScene.h"

#include "app/StartGUICallerScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIRoot.h"
#include "scenes/AnalyticsLoggers.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/LanguageSwitcher.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;
using Wizard = StartGUICallerScript;

// Takes the action as a member pointer, so a page only names the wizard method it wants. The
// wizard's own buttons all end up here; the language arrows do not, as they act on the switcher.
void On(engine::ui::Button* button, Wizard* wizard, void (Wizard::*action)()) {
    button->onClick.Add(CallWhileAlive(wizard, action));
}

// For buttons inside a panel: they sit on a plain Node, while the page-level buttons are made with
// FadedButton.
engine::ui::Button* WizardButton(GameObject* parent, const char* name, std::string_view term, Wizard* wizard,
                                 void (Wizard::*action)()) {
    engine::ui::Button* button = ButtonOn(Node(parent, name), term);
    On(button, wizard, action);
    return button;
}

// A page panel: faded in and out by the framework, sliding along its row.
GameObject* Panel(GameObject* page, const char* name, const engine::Vector3& centre) {
    GameObject* panel = Faded(page, name);
    auto* slide = panel->AddComponent<engine::ui::TweenPosition>();
    // With both ends at the centre the tween covers no distance as built. The panel slides only
    // once something gives it a different from or to.
    slide->from = slide->to = centre;
    panel->transform.SetLocalPosition(centre);
    return panel;
}

void BuildLanguagePage(GameObject* page, Wizard* wizard) {
    GameObject* panel = Panel(page, "LanguagePanel", wizard->center);
    auto* languages = panel->AddComponent<LanguageSwitcher>();
    languages->currentLanguageLabel = PlainLabel(panel, "Current");
    // The arrows call the language switcher directly. The lambda keeps an engine::Ref and tests
    // it, so a click after the switcher is gone does nothing.
    ButtonOn(Node(panel, "Previous"), Term("Previous"))->onClick.Add([ref = engine::Ref(languages)] {
        if (ref) ref->ChangeLanguageDown();
    });
    ButtonOn(Node(panel, "Next"), Term("Next"))->onClick.Add([ref = engine::Ref(languages)] {
        if (ref) ref->ChangeLanguageUp();
    });
    wizard->languageSwitcher = languages;
    wizard->languagePanel = panel;
    On(FadedButton(page, "Go", Term("Start/Continue")), wizard, &Wizard::LanguageGoButtonPressed);
    // The group holds the page node, the parent of both the panel and the Go button, so one entry
    // covers both.
    wizard->languageGuiGroup = {page};
}

void BuildAgePage(GameObject* page, Wizard* wizard) {
    GameObject* panel = Panel(page, "AgePanel", wizard->center);
    // No term is given here, so the text has to be supplied later through ageLabel.
    wizard->ageLabel = TermLabel(panel, "Age", {});
    WizardButton(panel, "Change", Term("Start/ChangeAge"), wizard, &Wizard::ChangeAge);
    wizard->agePanel = panel;
    On(FadedButton(page, "Go", Term("Start/Continue")), wizard, &Wizard::AgeGoButtonPressed);
    wizard->ageGuiGroup = {page};
}

void BuildFixedNamePage(GameObject* page, Wizard* wizard) {
    GameObject* panel = Panel(page, "FixedNamePanel", wizard->center);
    using Step = void (Wizard::*)();
    // One row per name part, with the wizard methods that step it back and forward. Row order is
    // also the order of namePartLabels, so index 0 is the label of Name1; reordering the rows
    // moves the labels too.
    const struct {
        const char* name;
        Step minus;
        Step plus;
    } parts[] = {{"Name1", &Wizard::Name1Minus, &Wizard::Name1Plus},
                 {"Name2", &Wizard::Name2Minus, &Wizard::Name2Plus},
                 {"Name3", &Wizard::Name3Minus, &Wizard::Name3Plus}};
    for (const auto& part : parts) {
        GameObject* row = Node(panel, part.name);
        wizard->namePartLabels.emplace_back(PlainLabel(row, "Text"));
        WizardButton(row, "Minus", Term("Previous"), wizard, part.minus);
        WizardButton(row, "Plus", Term("Next"), wizard, part.plus);
    }
    // The preview and Go button have a panel of their own at center2, so they can slide separately
    // from the name pickers at center.
    GameObject* go = Panel(page, "FixedNameGOPanel", wizard->center2);
    wizard->fixedPreviewLabel = PlainLabel(go, "Preview");
    WizardButton(go, "Go", Term("Start/Continue"), wizard, &Wizard::FixedNameGOButtonPressed);
    wizard->fixedNamePanel = panel;
    wizard->fixedNameGOPanel = go;
    engine::ui::Button* custom = FadedButton(page, "TypeName", Term("Start/TypeName"));
    On(custom, wizard, &Wizard::CustomNameButtonPressed);
    wizard->customNameButton = &custom->Owner();
    wizard->fixedNameGuiGroup = {page};
}

// The counterpart of the fixed-name page, with the same split into an entry panel and a Go panel.
// Each page carries the button that leads to the other: FixedNameButtonPressed here,
// CustomNameButtonPressed there.
void BuildCustomNamePage(GameObject* page, Wizard* wizard) {
    GameObject* panel = Panel(page, "CustomNamePanel", wizard->center);
    GameObject* inputObject = Node(panel, "Input");
    inputObject->AddComponent<engine::ui::BoxCollider>();
    PlainLabel(inputObject, "Label");
    auto* input = inputObject->AddComponent<engine::ui::TextInput>();
    input->defaultText = "...";
    wizard->nameInput = input;
    GameObject* go = Panel(page, "CustomNameGOPanel", wizard->center2);
    wizard->customPreviewLabel = PlainLabel(go, "Preview");
    WizardButton(go, "Go", Term("Start/Continue"), wizard, &Wizard::CustomNameGOButtonPressed);
    wizard->customNamePanel = panel;
    wizard->customNameGOPanel = go;
    On(FadedButton(page, "FixedName", Term("Start/FixedName")), wizard, &Wizard::FixedNameButtonPressed);
    wizard->customNameGuiGroup = {page};
}

}  // namespace

void BuildStartScene() {
    // Before the wizard, so they read the age flag as the player arrives.
    GameObject* loggers = CreateAnalyticsLoggers();
    GameObject* root = engine::CreateObject("UI Root");
    root->SetTag("UI Root");
    root->AddComponent<engine::ui::UIRoot>();
    BuildFramework(root);
    GameObject* wizardObject = engine::CreateObject("Wizard", root);
    // The page builders read center and center2 from the wizard and write into its fields, so it
    // has to exist before them. The panels copy those positions now; changing them later does not
    // move a panel already built.
    auto* wizard = wizardObject->AddComponent<Wizard>();
    wizard->headerLabel = TermLabel(Node(root, "Header"), "Text", {});
    // The header is a sibling of Pages, not part of one, so a single label serves all four pages.
    GameObject* pages = Node(root, "Pages");
    BuildLanguagePage(Node(pages, "Language"), wizard);
    BuildAgePage(Node(pages, "Age"), wizard);
    BuildFixedNamePage(Node(pages, "FixedName"), wizard);
    BuildCustomNamePage(Node(pages, "CustomName"), wizard);
    WireWizardAnswer(loggers, wizard);
}

}  // namespace Kestrune
