/*
 * Feeds one finger's presses, moves and releases to UI handlers at once, while the down and up
 * edges wait in pending flags until the engine's input step latches them for polling. One
 * component, reached through a static Ref, holds all of this state. Handlers may destroy the
 * object they are called on, so it is checked through a Ref between deliveries.
 */
#include "engine/ui/PointerInput.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIInput.h"

namespace engine::ui {

namespace {

Ref<PointerInput>& Instance() {
    static Ref<PointerInput> instance;
    return instance;
}

}  // namespace

PointerInput* PointerInput::Existing() {
    PointerInput* input = Instance().Get();
    Engine* engine = Engine::Current();
    // A pointer that belongs to another engine counts as absent, so Current makes a new one for
    // the running engine.
    if (!input || !engine || &input->Owner().OwnerEngine() != engine) return nullptr;
    return input;
}

PointerInput& PointerInput::Current() {
    if (PointerInput* input = Existing()) return *input;
    Engine& engine = Engine::Get();
    GameObject* object = engine.CreateObject("PointerInput");
    engine.DontDestroyOnLoad(object);
    Instance() = object->AddComponent<PointerInput>();
    return *Instance();
}

void PointerInput::OnCreate() {
    frameInput_ = Owner().OwnerEngine().FrameInput.Subscribe([this] { Latch(); });
}

void PointerInput::OnDestroy() {
    frameInput_.Disconnect();
}

// Clearing the pending flags limits each edge to one frame. A press and release between the same
// two frames set both edges, with held_ already false.
void PointerInput::Latch() {
    wentDown_ = std::exchange(pendingDown_, false);
    wentUp_ = std::exchange(pendingUp_, false);
}

void PointerInput::Press(Vector2 point) {
    PointerInput& input = Current();
    if (input.held_) Release();  // one finger: a second press lifts the first
    input.held_ = true;
    input.pendingDown_ = true;
    input.position_ = point;
    input.dragging_ = false;
    GameObject* target = UIInput::HitTest(point);
    // Remembered so that the release can test for empty space instead of comparing hit objects.
    input.pressedFallThrough_ = !target;
    if (!target) target = UIInput::FallThrough();
    input.pressed_ = target;
    if (!target) return;
    const PointerEvent event{point, {0, 0}};
    for (PointerHandler* handler : UIInput::HandlersOf(*target)) handler->OnPress(true, event);
}

bool PointerInput::MoveTo(Vector2 point) {
    PointerInput* input = Existing();
    if (!input || !input->held_) return false;
    const Vector2 from = input->position_;
    input->position_ = point;
    GameObject* pressed = input->pressed_.Get();
    if (!pressed) return true;
    Ref<GameObject> live = pressed;
    if (!input->dragging_) {
        input->dragging_ = true;
        // Press at (10, 10) and move to (15, 10): the drag starts at (10, 10), then OnDrag gets
        // delta (5, 0).
        const PointerEvent start{from, {0, 0}};
        for (PointerHandler* handler : UIInput::HandlersOf(*pressed)) handler->OnDragStart(start);
    }
    if (!live) return true;
    const PointerEvent move{point, point - from};
    for (PointerHandler* handler : UIInput::HandlersOf(*live)) handler->OnDrag(move);
    return true;
}

void PointerInput::Release() {
    PointerInput* input = Existing();
    if (!input || !input->held_) return;
    // The press is closed before any handler runs, so a handler that calls Release returns at once
    // and one that calls Press starts afresh.
    input->held_ = false;
    input->pendingUp_ = true;
    const bool dragged = std::exchange(input->dragging_, false);
    GameObject* pressed = input->pressed_.Get();
    input->pressed_.Reset();
    if (!pressed) return;
    Ref<GameObject> live = pressed;
    PointerEvent event{input->position_, {0, 0}};
    event.afterPress = true;
    if (dragged) {
        for (PointerHandler* handler : UIInput::HandlersOf(*pressed)) handler->OnDragEnd(event);
        GameObject* surface = live ? UIInput::HitTest(input->position_, live.Get()) : nullptr;
        if (live)
            if (DragDropItem* item = live->GetComponent<DragDropItem>()) item->OnDragDropRelease(surface);
        if (surface && live)
            for (PointerHandler* handler : UIInput::HandlersOf(*surface)) handler->OnDrop(*live);
    } else {
        GameObject* under = UIInput::HitTest(input->position_);
        // A fall-through press taps only if the release is over no widget either; otherwise the
        // same object must be hit.
        const bool over = input->pressedFallThrough_ ? !under : under == pressed;
        if (over)
            for (PointerHandler* handler : UIInput::HandlersOf(*pressed)) handler->OnTap(event);
    }
    // The release notice comes last, after the tap or drag end, if the object still exists.
    if (live)
        for (PointerHandler* handler : UIInput::HandlersOf(*live)) handler->OnPress(false, event);
}

// Sets both edges without calling handlers or touching held_.
void PointerInput::RecordTap(Vector2 point) {
    PointerInput& input = Current();
    input.pendingDown_ = true;
    input.pendingUp_ = true;
    input.position_ = point;
}

bool PointerInput::WentDown() {
    const PointerInput* input = Existing();
    return input && input->wentDown_;
}

bool PointerInput::WentUp() {
    const PointerInput* input = Existing();
    return input && input->wentUp_;
}

bool PointerInput::Held() {
    const PointerInput* input = Existing();
    return input && input->held_;
}

Vector2 PointerInput::Position() {
    const PointerInput* input = Existing();
    return input ? input->position_ : Vector2{0, 0};
}

}  // namespace engine::ui
