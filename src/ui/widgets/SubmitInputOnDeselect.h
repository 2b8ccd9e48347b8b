#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class BoxCollider;
class TextInput;
}  // namespace engine::ui

namespace Kestrune {

// Submits its text input when the input loses the selection; while selected its collider is off, so a
// tap on the field does not select it again.
class SubmitInputOnDeselect : public engine::Component {
public:
    engine::Ref<engine::ui::BoxCollider> colliderRef;
    engine::Ref<engine::ui::TextInput> inputRef;

    void OnBegin() override;
    void OnDestroy() override;

private:
    engine::Connection selected_;
    engine::Connection deselected_;
};

}  // namespace Kestrune
