/*
 * Checks the text picture of the screen, in which labels appear as plain lines, buttons in square
 * brackets, inputs in angle brackets and sliders as bars of ten cells. The tests build a widget
 * tree and compare the whole output, so order, line breaks and left-out widgets all matter. Others
 * type into an input and check its value and events, or turn on paths and names as extra detail.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RenderText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"
#include "support/UIFixture.h"

using namespace engine::ui;

namespace {
class RenderTextTest : public test::UIFixture {};
}  // namespace

TEST_F(RenderTextTest, ShowsVisibleWidgetsInHierarchyOrder) {
    auto* panel = AddWidget("Panel");
    AddLabel("Title", "[ffcc00]Shop[-]", panel);
    AddButton("BuyButton", "Buy [[x2]", panel);
    auto* hidden = AddLabel("Hidden", "secret", panel);
    // This label and the faded one below are left out for different reasons: one is inactive, the
    // other is active but has alpha 0.
    hidden->Owner().SetActive(false);
    auto* faded = AddLabel("Faded", "gone", panel);
    faded->SetAlpha(0.0f);
    auto* nameField = Create("NameInput", panel);
    nameField->AddComponent<engine::ui::Sprite>();
    auto* input = nameField->AddComponent<TextInput>();
    input->defaultText = "Enter a name";
    AddLabel("Label", "", nameField);
    // Runs after the child label has been added, so the input and its label are both in place by
    // then.
    input->OnCreate();
    auto* barObject = Create("Bar", panel);
    barObject->AddComponent<engine::ui::Sprite>();
    barObject->AddComponent<Slider>()->SetValue(0.4f);
    AddLabel("Footer", "line one\nline two");

    // A value of 0.4 fills four of ten cells. The input takes one line, with no second line for
    // its own label, and the button's brackets enclose the literal "[x2]" left by the escape.
    EXPECT_EQ(Screen(), "Shop\n[Buy [x2]]\n<Enter a name>\n|####------|\nline one\nline two\n");

    input->SetValue("Akela");
    EXPECT_NE(Screen().find("<Akela>\n"), std::string::npos);
    // The path follows two spaces after the text and starts below the UI root.
    EXPECT_NE(RenderText({.showPaths = true}).find("[Buy [x2]]  (Panel/BuyButton)\n"), std::string::npos);
}

TEST_F(RenderTextTest, AFadedContainerHidesEverythingInIt) {
    auto* panel = AddWidget("Panel");
    AddButton("Ok", "OK", panel);
    // The button's own alpha is not touched, so restoring the panel is enough to bring it back.
    panel->GetComponent<Widget>()->SetAlpha(0.0f);
    EXPECT_EQ(Screen(), "");
    panel->GetComponent<Widget>()->SetAlpha(1.0f);
    EXPECT_EQ(Screen(), "[OK]\n");
}

TEST_F(RenderTextTest, TypingIntoAnInputSubmitsItsValue) {
    auto* object = Create("NameInput", uiRoot);
    object->AddComponent<engine::ui::Sprite>();
    auto* input = object->AddComponent<TextInput>();
    std::vector<std::string> events;
    auto submitted =
        input->Submitted.Subscribe([&](const std::string& v) { events.push_back("submit " + v); });
    auto deselected = input->Deselected.Subscribe([&] { events.push_back("deselect"); });
    // Typing raises the submit event first and the deselect event second. The value keeps the tag
    // characters as typed instead of treating them as markup.
    EXPECT_TRUE(UIInput::Type("NameInput", "[ff0000]Grey"));
    EXPECT_EQ(events, (std::vector<std::string>{"submit [ff0000]Grey", "deselect"}));
    EXPECT_EQ(input->Value(), "[ff0000]Grey");

    // A disabled input refuses the text, logs why and keeps its old value.
    input->isEnabled = false;
    EXPECT_FALSE(UIInput::Type("NameInput", "Other"));
    EXPECT_TRUE(log.Has("Type: 'NameInput' takes no text"));
    EXPECT_EQ(input->Value(), "[ff0000]Grey");
    EXPECT_FALSE(UIInput::Type("Nowhere", "x"));
}

TEST_F(RenderTextTest, InputLabelShowsTypedTextLiterally) {
    auto* object = Create("NameInput", uiRoot);
    auto* input = object->AddComponent<TextInput>();
    auto* label = AddLabel("Label", "", object);
    input->OnCreate();
    // The limit counts raw characters, so the first four, "[ff0", remain. The label must show the
    // same four, with nothing taken for a tag.
    input->characterLimit = 4;
    input->SetValue("[ff0000]Grey");
    EXPECT_EQ(input->Value(), "[ff0");
    EXPECT_EQ(label->PlainText(), "[ff0");
}

TEST_F(RenderTextTest, NamesSayWhatEachBareValueIs) {
    auto* panel = AddWidget("Panel");
    AddLabel("PlayerLevel", "1", panel);
    // A part name stands for its owner's name; a label reading its name is the owner's caption.
    auto* health = AddWidget("Health", panel);
    // The text equals the owner's name, so it is shown bare, while the label "Value" beside it
    // borrows that name and gives "Health: 67".
    AddLabel("Name", "Health", health);
    AddLabel("Value", "67", health);
    auto* header = AddWidget("Header", panel);
    // Neither "Text" nor "Label" says what the value is, so the name is taken two levels up, from
    // "Header".
    AddLabel("Text", "Sell Midnight?", AddWidget("Label", header));
    AddButton("Ok", "OK", panel);
    // A label that already says its name is not named twice.
    AddLabel("Personality", "Personality: Beta", panel);
    auto* bar = Create("EnergyBar", panel);
    bar->AddComponent<engine::ui::Sprite>();
    bar->AddComponent<Slider>()->SetValue(0.7f);
    AddLabel("Fraction", "", bar);  // empty: not the caption
    // As the first label in the bar with text, this one joins the bar's line; the next one gets a
    // line and a name of its own.
    AddLabel("Count", "73/100", bar);
    AddLabel("Note", "full soon", bar);
    auto* plain = Create("Plain", panel);
    plain->AddComponent<engine::ui::Sprite>();
    plain->AddComponent<Slider>()->SetValue(0.2f);

    EXPECT_EQ(RenderText({.showNames = true}),
              "PlayerLevel: 1\nHealth\nHealth: 67\nHeader: Sell Midnight?\n[OK]\nPersonality: Beta\n"
              "EnergyBar |#######---| 73/100\nNote: full soon\nPlain |##--------|\n");
    // Without names, the same screen reads as before.
    EXPECT_EQ(Screen(),
              "1\nHealth\n67\nSell Midnight?\n[OK]\nPersonality: Beta\n|#######---|\n73/100\nfull "
              "soon\n|##--------|\n");
}
