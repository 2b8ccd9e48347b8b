#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

class Engine;

// The colliders of one engine's scene and the trigger contacts between them. Contacts are
// worked out at the start of every frame (with the input): a pair that began to overlap gets
// OnTriggerEnter on the components of both objects, a pair that stopped (or whose collider was
// disabled or destroyed) gets OnTriggerExit.
class PhysicsScene {
public:
    explicit PhysicsScene(Engine& engine);
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // The scene of an engine, made on first use; Find gives none when the engine has none yet.
    static PhysicsScene& Of(Engine& engine);
    static PhysicsScene* Find(const Engine& engine);

    void Add(Collider* collider);
    void Remove(Collider* collider);
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    std::size_t ContactCount() const { return contacts_.size(); }

    // Runs the trigger contacts once; the engine's frame calls it.
    void Step();

    static bool Overlap(const Collider::WorldShape& a, const Collider::WorldShape& b);

private:
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        const Collider* rawA;
        const Collider* rawB;
    };
    static void Notify(Collider& self, Collider& other, bool enter);

    Engine& engine_;
    Connection frameInput_;
    std::vector<Collider*> colliders_;
    std::vector<Contact> contacts_;
    bool stepping_ = false;
};

}  // namespace engine
