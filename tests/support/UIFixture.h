#pragma once

#include <string>
#include <string_view>

#include "EngineFixture.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace test {

// An engine with a UI root ("UI Root", tagged so), term tables of the test's choosing, and
// helpers to build widgets, tap them by path or point and read the screen.
class UIFixture : public EngineFixture {
protected:
    UIFixture();
    ~UIFixture() override;

    // Term tables as JSON objects (term to text); German is optional.
    void UseTerms(std::string_view englishJson, std::string_view germanJson = {});
    // The shipped tables of assets/i18n.
    void UseShippedTerms();

    // An object with a plain widget, under the UI root unless a parent is given.
    engine::GameObject* AddWidget(std::string name, engine::GameObject* parent = nullptr,
                                  engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 30});
    engine::ui::Label* AddLabel(std::string name, std::string text, engine::GameObject* parent = nullptr);
    // A button object (sprite, box collider, button) with a child "Label" showing the caption.
    engine::ui::Button* AddButton(std::string name, std::string caption, engine::GameObject* parent = nullptr,
                                  engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 30});

    bool TapPath(std::string_view path);
    bool TapPoint(engine::Vector2 point);
    std::string Screen() const;

    engine::GameObject* uiRoot = nullptr;
};

}  // namespace test
