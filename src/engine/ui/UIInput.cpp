/*
 * Resolves a path or a screen point to an object and calls the pointer handlers on it directly.
 * Point input goes through HitTest over the active roots and then to the fall-through receiver;
 * path input goes through Find and must pass its own checks on the target. Handlers run game code
 * that may destroy objects, so the longer sequences, Drag and Type, hold a Ref and test it between
 * steps. The fall-through receiver is the one piece of state kept here.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

namespace engine::ui {

namespace {
Ref<GameObject>& FallThroughRef() {
    static Ref<GameObject> receiver;
    return receiver;
}

// A root without any UI camera counts as on; otherwise one active, enabled camera is enough.
bool CamerasOn(const UIRoot& root) {
    const auto cameras = root.Owner().GetComponentsInChildren<UICamera>(true);
    if (cameras.empty()) return true;
    for (const UICamera* camera : cameras)
        if (camera->IsActiveAndEnabled()) return true;
    return false;
}

bool TakesTaps(const GameObject& object) {
    const BoxCollider* collider = object.GetComponent<BoxCollider>();
    return object.ActiveInHierarchy() && collider && collider->Enabled();
}

// Depth first, each match overwriting the last, so a child beats its parent and a later sibling an
// earlier one. An inactive or ignored object takes its whole subtree out of the search. A child
// outside its parent's rectangle can still be hit.
void CollectHit(GameObject& object, Vector2 point, const GameObject* ignore, GameObject*& hit) {
    if (!object.ActiveInHierarchy() || &object == ignore) return;
    if (TakesTaps(object) && object.GetComponent<BoxCollider>()->ScreenRect().Contains(point)) hit = &object;
    // Later in the hierarchy is drawn later, on top.
    for (Transform* child : object.transform.Children()) CollectHit(child->Owner(), point, ignore, hit);
}

std::string PathText(std::string_view path) {
    return "'" + std::string(path) + "'";
}
}  // namespace

void UIInput::SetFallThrough(GameObject* receiver) {
    FallThroughRef() = receiver;
}

GameObject* UIInput::FallThrough() {
    return FallThroughRef().Get();
}

std::vector<UIRoot*> UIInput::ActiveRoots() {
    std::vector<UIRoot*> roots;
    Engine* engine = Engine::Current();
    if (!engine) return roots;
    for (UIRoot* root : engine->FindObjectsOfType<UIRoot>())
        if (root->IsActiveAndEnabled() && CamerasOn(*root)) roots.push_back(root);
    return roots;
}

GameObject* UIInput::Find(std::string_view path) {
    Engine* engine = Engine::Current();
    if (!engine || path.empty()) return nullptr;
    // Inactive roots are searched too, and the first root with a match wins.
    for (UIRoot* root : engine->FindObjectsOfType<UIRoot>(true)) {
        GameObject& rootObject = root->Owner();
        std::string_view relative = path;
        // A path may name the root itself first.
        const std::string prefix = rootObject.Name() + "/";
        // Under a root named "UI Root", both "UI Root/Shop" and "Shop" look up "Shop"; the bare
        // root name returns the root itself.
        if (relative.substr(0, prefix.size()) == prefix) relative.remove_prefix(prefix.size());
        if (relative == rootObject.Name()) return &rootObject;
        if (Transform* found = rootObject.transform.Find(relative)) return &found->Owner();
    }
    return nullptr;
}

GameObject* UIInput::HitTest(Vector2 point, const GameObject* ignore) {
    GameObject* hit = nullptr;
    // The hit carries over from root to root, so a match in a later root replaces one from an
    // earlier root.
    for (UIRoot* root : ActiveRoots()) CollectHit(root->Owner(), point, ignore, hit);
    return hit;
}

// Tests only the centre of the target. The result is null when the target takes no taps, is itself
// the topmost hit there, or is covered by something smaller than the screen.
GameObject* UIInput::FullScreenCover(const GameObject& target) {
    if (!TakesTaps(target)) return nullptr;
    GameObject* hit = HitTest(target.GetComponent<BoxCollider>()->ScreenRect().Centre());
    if (hit == nullptr || hit == &target) return nullptr;
    // A widget's own child on top of it is part of it, not a cover.
    for (const Transform* up = hit->transform.Parent(); up != nullptr; up = up->Parent())
        if (&up->Owner() == &target) return nullptr;
    const Rect rect = hit->GetComponent<BoxCollider>()->ScreenRect();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // A rectangle that holds two opposite corners of the screen holds all of it.
    return rect.Contains({0, 0}) && rect.Contains(screen) ? hit : nullptr;
}

// The list is built before any handler is called, so a component added during delivery does not
// receive that event.
std::vector<PointerHandler*> UIInput::HandlersOf(GameObject& object) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) handlers.push_back(handler);
    }
    return handlers;
}

void UIInput::DeliverTap(GameObject& target, Vector2 point) {
    const PointerEvent event{point, {0, 0}};
    for (PointerHandler* handler : HandlersOf(target)) handler->OnTap(event);
}

// Goes straight to the named object without a hit test, so the tap arrives even if something else
// is drawn over it; FullScreenCover answers that question separately.
bool UIInput::TapPath(std::string_view path) {
    GameObject* target = Find(path);
    if (!target) {
        Log::Warning("Tap: no widget at " + PathText(path));
        return false;
    }
    const UIRoot* root = target->GetComponentInParent<UIRoot>();
    const auto roots = ActiveRoots();
    // The object may be active while its root is disabled or has its cameras off, so both are
    // checked.
    if (!target->ActiveInHierarchy() || std::find(roots.begin(), roots.end(), root) == roots.end()) {
        Log::Warning("Tap: " + PathText(path) + " is not shown");
        return false;
    }
    if (!TakesTaps(*target)) {
        Log::Warning("Tap: " + PathText(path) + " takes no taps");
        return false;
    }
    const Rect rect = target->GetComponent<BoxCollider>()->ScreenRect();
    // Recorded only after every check has passed; a refused tap leaves no trace in PointerInput.
    PointerInput::RecordTap(rect.Centre());
    DeliverTap(*target, rect.Centre());
    return true;
}

bool UIInput::TapPoint(Vector2 point) {
    // Recorded before the search, so a tap that reaches no receiver still counts as pointer input.
    PointerInput::RecordTap(point);
    GameObject* target = HitTest(point);
    if (!target) target = FallThrough();
    if (!target) return false;
    DeliverTap(*target, point);
    return true;
}

bool UIInput::Drag(Vector2 from, Vector2 to, int steps) {
    GameObject* target = HitTest(from);
    if (!target) target = FallThrough();
    if (!target) return false;
    Ref<GameObject> dragged = target;
    // Keeps the division below away from zero; a count of 0 or less becomes a single move.
    steps = std::max(steps, 1);
    PointerEvent event{from, {0, 0}};
    for (PointerHandler* handler : HandlersOf(*target)) handler->OnPress(true, event);
    for (PointerHandler* handler : HandlersOf(*target)) handler->OnDragStart(event);
    const Vector2 step = (to - from) / static_cast<float>(steps);
    for (int i = 1; i <= steps && dragged; ++i) {
        // Each position is computed from the start, not summed, so rounding does not build up.
        // From x 0 to x 100 in 5 steps, the moves land on 20, 40, 60, 80 and 100, each with a
        // delta of 20.
        event = {from + step * static_cast<float>(i), step};
        for (PointerHandler* handler : HandlersOf(*dragged)) handler->OnDrag(event);
    }
    if (!dragged) return true;  // destroyed by its own drag handler
    event = {to, {0, 0}};
    for (PointerHandler* handler : HandlersOf(*dragged)) handler->OnDragEnd(event);
    // The dragged object is usually under the pointer itself, so it and its children are left out
    // to find what lies beneath.
    GameObject* surface = HitTest(to, dragged.Get());
    if (DragDropItem* item = dragged->GetComponent<DragDropItem>()) item->OnDragDropRelease(surface);
    if (surface && dragged)
        for (PointerHandler* handler : HandlersOf(*surface)) handler->OnDrop(*dragged);
    if (dragged)
        for (PointerHandler* handler : HandlersOf(*dragged)) handler->OnPress(false, event);
    return true;
}

bool UIInput::Type(std::string_view path, std::string text) {
    GameObject* target = Find(path);
    TextInput* input = target ? target->GetComponent<TextInput>() : nullptr;
    if (!input) {
        Log::Warning("Type: no text input at " + PathText(path));
        return false;
    }
    if (!input->IsActiveAndEnabled() || !input->isEnabled) {
        Log::Warning("Type: " + PathText(path) + " takes no text");
        return false;
    }
    // Selected and Submitted handlers may destroy the input, so each later step checks that it
    // still exists. The result stays true, as the input was reached.
    Ref<TextInput> live = input;
    input->Select();
    if (live) live->SetValue(std::move(text));
    if (live) live->Submit();
    if (live) live->Deselect();
    return true;
}

}  // namespace engine::ui
