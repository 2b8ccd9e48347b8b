#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Kestrune {

// The single moves the breeding and evolution screens make of their parts.
class PanelMoves {
public:
    // Each does nothing for none, or without the UI framework.
    static void MoveIn(engine::GameObject* object);
    static void MoveOut(engine::GameObject* object);
    // The container a part sits in (its parent), which moves in and out as one.
    static engine::GameObject* Container(engine::Component* part);
};

}  // namespace Kestrune
