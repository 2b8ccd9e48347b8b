/*
 * Walks the children of each active UI root depth first and appends text for what is visible. The
 * first matching component decides an object's form: button, text input, slider, then label.
 * Buttons and text inputs end the descent, since their labels belong to them, while sliders and
 * labels let it go on into their children. Each root gets its own renderer because names and paths
 * are worked out relative to it.
 */
#include "engine/ui/RenderText.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {
constexpr int BAR_CELLS = 10;
// Names the screen builders give a widget's parts; they say nothing without their owner's name.
constexpr std::array<std::string_view, 5> PART_NAMES = {"Text", "Label", "Value", "Number", "Name"};

bool IsPartName(std::string_view name) {
    for (std::string_view part : PART_NAMES)
        if (name == part) return true;
    return false;
}

// The first visible label among the direct children: a slider's caption.
const Label* CaptionLabel(const GameObject& object) {
    for (const Transform* child : object.transform.Children()) {
        const GameObject& owner = child->Owner();
        if (!owner.ActiveInHierarchy()) continue;
        const Label* label = owner.GetComponent<Label>();
        if (label && label->IsVisible() && !label->VisibleText().empty()) return label;
    }
    return nullptr;
}

bool AnyVisible(const GameObject& object) {
    for (const Widget* widget : object.GetComponentsInChildren<Widget>())
        if (widget->IsVisible()) return true;
    return false;
}

// Labels reading "Buy" and "50" give "Buy 50".
std::string Caption(const GameObject& object) {
    std::string caption;
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        if (!label->IsVisible()) continue;
        const std::string text = label->VisibleText();
        if (text.empty()) continue;
        if (!caption.empty()) caption += ' ';
        caption += text;
    }
    return caption;
}

class Renderer {
public:
    Renderer(const RenderTextOptions& options, const GameObject& root) : options_(options), root_(root) {}

    void Object(const GameObject& object) {
        // An inactive object ends the walk for its whole subtree, whereas an active object with an
        // invisible label still has its children visited.
        if (!object.ActiveInHierarchy()) return;
        // A disabled button fails this test and falls through, so its labels print as ordinary
        // ones.
        if (const Button* button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled()) {
            if (AnyVisible(object)) {
                const std::string caption = Caption(object);
                Line("[" + (caption.empty() ? object.Name() : caption) + "]", &object);
            }
            // Returns even when nothing was printed, so the parts of a button are not listed
            // separately.
            return;
        }
        if (const TextInput* input = object.GetComponent<TextInput>(); input && input->IsActiveAndEnabled()) {
            if (AnyVisible(object)) Line("<" + input->ShownText() + ">", &object);
            return;
        }
        // Set only when names are shown: the label is then part of the bar's line and the child
        // loop skips it. Without names it prints as a line of its own.
        const Label* caption = nullptr;
        if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->IsActiveAndEnabled()) {
            if (AnyVisible(object)) {
                // 0.73 fills 7 cells and 0.75 fills 8, as lround takes halves away from zero. The
                // slider keeps its value within 0 to 1, so neither cell count goes negative.
                const int filled = static_cast<int>(std::lround(slider->Value() * BAR_CELLS));
                std::string bar = "|" + std::string(filled, '#') + std::string(BAR_CELLS - filled, '-') + "|";
                if (options_.showNames) {
                    caption = CaptionLabel(object);
                    bar = ShownName(object) + " " + bar + (caption ? " " + caption->VisibleText() : "");
                }
                Line(bar, nullptr);
            }
        } else if (const Label* label = object.GetComponent<Label>(); label && label->IsVisible()) {
            const std::string text = label->VisibleText();
            if (!text.empty()) Line(Named(object, text), nullptr);
        }
        for (const Transform* child : object.transform.Children()) {
            if (caption && &child->Owner() == &caption->Owner()) continue;
            Object(child->Owner());
        }
    }

    std::string out;

private:
    // Climbs from the object, stopping below the root, to the first name that is not a part name:
    // "PlayerLevel/Value" gives "PlayerLevel". If there are only part names, the object's own is
    // used.
    std::string ShownName(const GameObject& object) const {
        for (const Transform* t = &object.transform; t && &t->Owner() != &root_; t = t->Parent())
            if (!IsPartName(t->Owner().Name())) return t->Owner().Name();
        return object.Name();
    }

    std::string Named(const GameObject& object, const std::string& text) const {
        if (!options_.showNames) return text;
        const std::string name = ShownName(object);
        // With the name "Energy", the text "Energy: 5" stays as it is, but "Energy 5" becomes
        // "Energy: Energy 5". The size test keeps the look at the character after the name in
        // range.
        const bool saysItsName =
            text == name || (text.size() > name.size() && text.compare(0, name.size(), name) == 0 &&
                             text[name.size()] == ':');
        return saysItsName ? text : name + ": " + text;
    }

    void Line(const std::string& text, const GameObject* pathOf) {
        // Wrapped text may hold line breaks, so one item can span several lines, with the name
        // before the first and the path after the last.
        out += text;
        if (options_.showPaths && pathOf) out += "  (" + RelativePath(*pathOf) + ")";
        out += '\n';
    }

    // Collects names from the object upwards and joins them in reverse, leaving the root out.
    std::string RelativePath(const GameObject& object) const {
        std::vector<std::string_view> names;
        for (const Transform* t = &object.transform; t && &t->Owner() != &root_; t = t->Parent())
            names.push_back(t->Owner().Name());
        std::string path;
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            if (!path.empty()) path += '/';
            path += *it;
        }
        return path;
    }

    // Both are references, so the options and the root must outlive the renderer.
    const RenderTextOptions& options_;
    const GameObject& root_;
};
}  // namespace

std::string RenderText(const RenderTextOptions& options) {
    std::string out;
    for (UIRoot* root : UIInput::ActiveRoots()) {
        Renderer renderer(options, root->Owner());
        for (const Transform* child : root->OwnerTransform().Children()) renderer.Object(child->Owner());
        out += renderer.out;
    }
    return out;
}

}  // namespace engine::ui
