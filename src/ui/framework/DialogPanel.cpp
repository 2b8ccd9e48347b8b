#include "ui/framework/DialogPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

// An answer button's label is on its first child.
void SetButtonText(engine::ui::Button* button, std::string_view term) {
    if (!button) return;
    auto& children = button->Owner().transform.Children();
    if (children.empty()) return;
    auto* label = children.front()->Owner().GetComponent<DynamicLocalizedUILabel>();
    if (!label) return;
    if (term.empty())
        label->SetText({});
    else
        label->SetTextFromTerm(term);
}

void AddCallback(engine::ui::Button* button, std::function<void()> callback) {
    if (button && callback) button->onClick.Add(std::move(callback));
}

}  // namespace

void DialogPanel::OnBegin() {
    if (closeButton) closeButton->onClick.Add({this, "Hide"}, [this] { Hide(); });
    // Already connected when it was shown before its begin step.
    if (!HasManager()) PopupWindow::OnBegin();
}

void DialogPanel::Show() {
    // Usually shown in the frame it was spawned, before its begin step has run.
    if (!HasManager()) ConnectToManager();
    PopupWindow::Show();
}

void DialogPanel::SetButton1Text(std::string_view term) {
    SetButtonText(button1.Get(), term);
}

void DialogPanel::SetButton2Text(std::string_view term) {
    SetButtonText(button2.Get(), term);
}

void DialogPanel::AddCallbackToButton1(std::function<void()> callback) {
    AddCallback(button1.Get(), std::move(callback));
}

void DialogPanel::AddCallbackToButton2(std::function<void()> callback) {
    AddCallback(button2.Get(), std::move(callback));
}

void DialogPanel::AddCallbackToCloseButton(std::function<void()> callback) {
    AddCallback(closeButton.Get(), std::move(callback));
}

}  // namespace Kestrune
