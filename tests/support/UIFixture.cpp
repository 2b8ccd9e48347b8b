/*
 * Builds a small UI scene in code for a test, then drives it with taps and reads it back as text.
 * The constructor makes a tagged root object, and the Add helpers hang widgets, labels and buttons
 * on it or on a parent the test names. Language tables and the input fall-through are shared by
 * the whole process, so they are cleared both before and after each fixture. Tests that need
 * translated text load terms after construction, since the constructor's reset comes first.
 */
#include "UIFixture.h"

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RenderText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"

namespace test {

using engine::i18n::Localization;
using engine::i18n::TermTable;

UIFixture::UIFixture() {
    Localization::Shared().Reset();
    engine::ui::UIInput::SetFallThrough(nullptr);
    uiRoot = engine.CreateObject("UI Root");
    uiRoot->SetTag("UI Root");
    uiRoot->AddComponent<engine::ui::UIRoot>();
}

UIFixture::~UIFixture() {
    Localization::Shared().Reset();
    engine::ui::UIInput::SetFallThrough(nullptr);
}

void UIFixture::UseTerms(std::string_view englishJson, std::string_view germanJson) {
    auto& localization = Localization::Shared();
    // Only a non-empty German text sets the German table; with an empty one, a table set earlier
    // in the same test is left as it was.
    localization.SetTable(engine::i18n::ENGLISH, *TermTable::Parse(englishJson, "english.json"));
    if (!germanJson.empty())
        localization.SetTable(*engine::i18n::FindLanguageByName("German"),
                              *TermTable::Parse(germanJson, "german.json"));
}

void UIFixture::UseShippedTerms() {
    // A failed ASSERT_TRUE returns from this function only, so the calling test runs on unless it
    // checks for a fatal failure itself.
    ASSERT_TRUE(
        Localization::Shared().LoadTables(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "i18n"));
}

engine::GameObject* UIFixture::AddWidget(std::string name, engine::GameObject* parent,
                                         engine::Vector2 position, engine::Vector2 size) {
    // A null parent means the UI root; the position is local to whichever parent is used.
    engine::GameObject* object = engine.CreateObject(std::move(name), parent ? parent : uiRoot);
    object->transform.SetLocalPosition({position.x, position.y, 0});
    object->AddComponent<engine::ui::Widget>()->size = size;
    return object;
}

engine::ui::Label* UIFixture::AddLabel(std::string name, std::string text, engine::GameObject* parent) {
    engine::GameObject* object = engine.CreateObject(std::move(name), parent ? parent : uiRoot);
    auto* label = object->AddComponent<engine::ui::Label>();
    label->SetText(std::move(text));
    return label;
}

engine::ui::Button* UIFixture::AddButton(std::string name, std::string caption, engine::GameObject* parent,
                                         engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine.CreateObject(std::move(name), parent ? parent : uiRoot);
    object->transform.SetLocalPosition({position.x, position.y, 0});
    object->AddComponent<engine::ui::Sprite>()->size = size;
    object->AddComponent<engine::ui::BoxCollider>();
    auto* button = object->AddComponent<engine::ui::Button>();
    // The caption sits on a child object named "Label", not on the button's own object, so code
    // looking for the text must go one level down.
    AddLabel("Label", std::move(caption), object);
    return button;
}

bool UIFixture::TapPath(std::string_view path) {
    return engine::ui::UIInput::TapPath(path);
}
bool UIFixture::TapPoint(engine::Vector2 point) {
    return engine::ui::UIInput::TapPoint(point);
}
std::string UIFixture::Screen() const {
    return engine::ui::RenderText();
}

}  // namespace test
