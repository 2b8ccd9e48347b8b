#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class PointerHandler;
class UIRoot;

// Taps, drags and typing as a player's finger delivers them, by widget path ("Shop/Tabs/BuyButton",
// relative to a UI root) or by screen point. Only objects with an enabled BoxCollider take them; a
// point on no such object goes to the one fall-through receiver (the world). Every tap is also a
// down and an up of the frame's pointer (PointerInput).
class UIInput {
public:
    static void SetFallThrough(GameObject* receiver);
    static GameObject* FallThrough();

    // The UI roots of the current engine whose cameras are on, in hierarchy order.
    static std::vector<UIRoot*> ActiveRoots();
    // The object at a path under any UI root, active or not; null when there is none.
    static GameObject* Find(std::string_view path);
    // The topmost tap target under a point, or null.
    static GameObject* HitTest(Vector2 point, const GameObject* ignore = nullptr);
    // The full-screen tap target drawn over a widget (a popup's tap catcher), which a real touch on the
    // widget reaches instead; null when nothing covers it so.
    static GameObject* FullScreenCover(const GameObject& target);

    // Each returns whether the input reached a receiver; a refused one logs why.
    static bool TapPath(std::string_view path);
    static bool TapPoint(Vector2 point);
    // Presses at `from`, drags in `steps` equal moves to `to` and lets go.
    static bool Drag(Vector2 from, Vector2 to, int steps = 5);
    // Selects the input at the path, replaces its text, submits and deselects it.
    static bool Type(std::string_view path, std::string text);

    // Delivers a tap to an object's handlers, as a hit would.
    static void DeliverTap(GameObject& target, Vector2 point);
    // The enabled components of the object that take pointer input.
    static std::vector<PointerHandler*> HandlersOf(GameObject& object);
};

}  // namespace engine::ui
