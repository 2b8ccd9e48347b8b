/*
 * Listens to the text input's selection events to switch the collider and submit the text. Without
 * an input on the object it does nothing.
 */
#include "ui/widgets/SubmitInputOnDeselect.h"

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TextInput.h"

namespace Kestrune {

void SubmitInputOnDeselect::OnBegin() {
    colliderRef = Owner().GetComponent<engine::ui::BoxCollider>();
    inputRef = Owner().GetComponent<engine::ui::TextInput>();
    engine::ui::TextInput* input = inputRef.Get();
    if (!input) return;
    selected_ = input->Selected.Subscribe([this] {
        if (auto* collider = colliderRef.Get()) collider->SetEnabled(false);
    });
    deselected_ = input->Deselected.Subscribe([this] {
        // The collider comes back before Submit, so submit handlers find the field ready to be
        // tapped again.
        if (auto* collider = colliderRef.Get()) collider->SetEnabled(true);
        if (auto* field = inputRef.Get()) field->Submit();
    });
}

void SubmitInputOnDeselect::OnDestroy() {
    // Both handlers capture this, so they are disconnected before the component goes away.
    selected_.Disconnect();
    deselected_.Disconnect();
}

}  // namespace Kestrune
