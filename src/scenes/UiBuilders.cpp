/*
 * Builds the small widget pieces that screens are put together from, each helper resting on a
 * simpler one: FadedButton is ButtonOn applied to Faded, and Faded is a Node made invisible. New
 * objects become children of the given parent.
 */
#include "scenes/UiBuilders.h"

#include "core/util/AndroidBackButton.h"
#include "engine/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

using engine::GameObject;

GameObject* Node(GameObject* parent, std::string name) {
    GameObject* node = engine::CreateObject(std::move(name), parent);
    node->AddComponent<engine::ui::Widget>();
    return node;
}

GameObject* Faded(GameObject* parent, std::string name) {
    GameObject* node = Node(parent, std::move(name));
    node->AddComponent<engine::ui::TweenAlpha>();
    // Node has just added the widget, so it is there to be found. Alpha 0 and inactive go
    // together: the element can be activated first and then fade in from nothing.
    node->GetComponent<engine::ui::Widget>()->SetAlpha(0);
    node->SetActive(false);
    return node;
}

engine::ui::Label* PlainLabel(GameObject* parent, std::string name) {
    return engine::CreateObject(std::move(name), parent)->AddComponent<engine::ui::Label>();
}

DynamicLocalizedUILabel* TermLabel(GameObject* parent, std::string name, std::string_view term) {
    GameObject* node = engine::CreateObject(std::move(name), parent);
    node->AddComponent<engine::ui::Label>();
    auto* label = node->AddComponent<DynamicLocalizedUILabel>();
    // An empty term is skipped, not looked up, which leaves the text to be set later.
    if (!term.empty()) label->SetTextFromTerm(term);
    return label;
}

engine::ui::Button* ButtonOn(GameObject* node, std::string_view term) {
    node->AddComponent<engine::ui::Sprite>();
    node->AddComponent<engine::ui::BoxCollider>();
    TermLabel(node, "Label", term);
    return node->AddComponent<engine::ui::Button>();
}

engine::ui::Button* FadedButton(GameObject* parent, std::string name, std::string_view term) {
    return ButtonOn(Faded(parent, std::move(name)), term);
}

void MarkBackButton(engine::ui::Button* button, bool ignoreOtherButtons) {
    // Null is accepted, so a caller can pass on a button it did not find.
    if (!button) return;
    button->Owner().AddComponent<AndroidBackButton>()->ignoreOtherButtons = ignoreOtherButtons;
}

}  // namespace Kestrune
