/*
 * Tracks the enabled colliders of each engine and reports when trigger pairs begin and cease to
 * overlap. Colliders join and leave through Add and Remove, and the engine's frame event runs
 * Step, which compares current overlaps with the stored contacts, updates the contacts, and then
 * sends exits before enters. Callbacks may disable or destroy objects in the middle of this, so
 * contacts hold Refs that are looked up again before use, and the lists are changed before
 * callbacks run.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<PhysicsScene>>& Scenes() {
    // Owns the scenes; unique_ptr keeps each one at a fixed address while the vector grows, which
    // the subscription's captured this needs.
    static std::vector<std::unique_ptr<PhysicsScene>> scenes;
    return scenes;
}

struct Box {
    Vector3 c;
    Vector3 axis[3];
    Vector3 h;
};

Box ToBox(const Collider::WorldShape& s) {
    return {
        s.center, {math::Right(s.rotation), math::Up(s.rotation), math::Forward(s.rotation)}, s.halfExtents};
}

bool SphereBox(const Collider::WorldShape& sphere, const Collider::WorldShape& box) {
    // Finds the box point nearest the sphere's centre in the box's frame. With half extents 1, a
    // centre at (3, 0, 0) and radius 2, that point is (1, 0, 0): squared distance 4 against 4, so
    // touching counts as overlap.
    const Vector3 local = glm::conjugate(box.rotation) * (sphere.center - box.center);
    const Vector3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return math::SqrMagnitude(local - closest) <= sphere.radius * sphere.radius;
}

// Separating axes of two oriented boxes (the face normals of each and their cross products).
bool BoxBox(const Box& a, const Box& b) {
    constexpr float kEps = 1e-6f;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            // Parallel edges make cross products near zero, where rounding could show a false gap;
            // the small margin prevents that.
            absR[i][j] = std::fabs(r[i][j]) + kEps;
        }
    const Vector3 d = b.c - a.c;
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    // Face normals of a: a gap on any axis proves the boxes apart. Aligned boxes with half extents
    // 1 and centres 3 apart give 3 > 2.
    for (int i = 0; i < 3; ++i) {
        const float rb = b.h[0] * absR[i][0] + b.h[1] * absR[i][1] + b.h[2] * absR[i][2];
        if (std::fabs(t[i]) > a.h[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.h[0] * absR[0][j] + a.h[1] * absR[1][j] + a.h[2] * absR[2][j];
        // The offset is already in a's axes, so r converts it to b's.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + b.h[j]) return false;
    }
    // Cross products of the edges catch boxes that pass edge to edge, which no face normal
    // separates. They need no normalising, as both sides of the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.h[i1] * absR[i2][j] + a.h[i2] * absR[i1][j];
            const float rb = b.h[j1] * absR[i][j2] + b.h[j2] * absR[i][j1];
            const float tij = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tij) > ra + rb) return false;
        }
    }
    return true;
}
}  // namespace

PhysicsScene::PhysicsScene(Engine& engine) : engine_(engine) {
    frameInput_ = engine.FrameInput.Subscribe([this] { Step(); });
}

// Disconnected scenes are dropped before the search, except one still inside Step, whose members
// are in use further up the call stack.
PhysicsScene& PhysicsScene::Of(Engine& engine) {
    auto& scenes = Scenes();
    // A scene whose engine is gone no longer hears its frames; a new engine at the same address
    // gets a fresh one.
    std::erase_if(scenes, [](const auto& s) { return !s->frameInput_.Connected() && !s->stepping_; });
    for (auto& scene : scenes)
        if (&scene->engine_ == &engine) return *scene;
    scenes.push_back(std::make_unique<PhysicsScene>(engine));
    return *scenes.back();
}

PhysicsScene* PhysicsScene::Find(const Engine& engine) {
    for (auto& scene : Scenes())
        if (&scene->engine_ == &engine && scene->frameInput_.Connected()) return scene.get();
    return nullptr;
}

void PhysicsScene::Add(Collider* collider) {
    // Adding twice has no effect; a duplicate would be tested and hit twice.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
}

void PhysicsScene::Remove(Collider* collider) {
    // Ended contacts leave contacts_ before anyone is notified, since a callback may itself add or
    // remove colliders. Exits are sent only while both colliders still exist.
    std::erase(colliders_, collider);
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.rawA != collider && c.rawB != collider) return false;
        ended.push_back(c);
        return true;
    });
    for (auto& contact : ended) {
        if (Collider* a = contact.a.Get()) {
            if (Collider* b = contact.b.Get()) {
                Notify(*a, *b, false);
                Notify(*b, *a, false);
            }
        }
    }
}

void PhysicsScene::Notify(Collider& self, Collider& other, bool enter) {
    GameObject& owner = self.Owner();
    if (owner.Destroying() || !owner.ActiveInHierarchy()) return;
    // A callback may add or remove components, so the loop runs over a copied list of Refs and
    // checks each one, and the owner, again before calling.
    std::vector<Ref<Component>> targets;
    for (const auto& c : owner.Components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || owner.Destroying()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

bool PhysicsScene::Overlap(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    if (a.sphere && b.sphere) {
        const float r = a.radius + b.radius;
        return math::SqrMagnitude(a.center - b.center) <= r * r;
    }
    if (a.sphere) return SphereBox(a, b);
    if (b.sphere) return SphereBox(b, a);
    return BoxBox(ToBox(a), ToBox(b));
}

void PhysicsScene::Step() {
    // A callback that leads back here must not start a second pass over half-processed contacts.
    if (stepping_) return;
    stepping_ = true;
    // Each shape is computed once per step rather than once per pair.
    std::vector<std::pair<Collider*, Collider::WorldShape>> shapes;
    shapes.reserve(colliders_.size());
    bool anyTrigger = false;
    for (Collider* c : colliders_) {
        shapes.emplace_back(c, c->Shape());
        anyTrigger |= c->IsTrigger();
    }
    std::vector<std::pair<Collider*, Collider*>> overlapping;
    // With no triggers the pair scan is skipped; overlapping stays empty, so any stored contacts
    // end below.
    if (anyTrigger) {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                Collider* a = shapes[i].first;
                Collider* b = shapes[j].first;
                if (!a->IsTrigger() && !b->IsTrigger()) continue;
                if (&a->Owner() == &b->Owner()) continue;
                if (Overlap(shapes[i].second, shapes[j].second)) overlapping.emplace_back(a, b);
            }
    }
    // Matches in either order, because a collider that is removed and added again moves to the end
    // of the list. The raw pointers are only compared, never followed.
    auto same = [](const Contact& c, const Collider* a, const Collider* b) {
        return (c.rawA == a && c.rawB == b) || (c.rawA == b && c.rawB == a);
    };
    std::vector<Contact> exits;
    std::erase_if(contacts_, [&](const Contact& c) {
        const bool still = std::any_of(overlapping.begin(), overlapping.end(),
                                       [&](const auto& p) { return same(c, p.first, p.second); });
        if (!still) exits.push_back(c);
        return !still;
    });
    std::vector<Contact> enters;
    for (const auto& pair : overlapping) {
        Collider* a = pair.first;
        Collider* b = pair.second;
        const bool known =
            std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return same(c, a, b); });
        if (known) continue;
        // Stored before any callback runs, so a Remove made from one can find and end this
        // contact.
        contacts_.push_back({Ref<Collider>(a), Ref<Collider>(b), a, b});
        enters.push_back(contacts_.back());
    }
    for (auto& contact : exits) {
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        if (!a || !b) continue;
        Notify(*a, *b, false);
        Notify(*b, *a, false);
    }
    for (auto& contact : enters) {
        // A callback before this one may already have ended the contact.
        const bool live = std::any_of(contacts_.begin(), contacts_.end(),
                                      [&](const Contact& c) { return same(c, contact.rawA, contact.rawB); });
        Collider* a = contact.a.Get();
        Collider* b = contact.b.Get();
        if (!live || !a || !b) continue;
        Notify(*a, *b, true);
        // The first notification may have destroyed either collider, so both are looked up again.
        if (contact.b.Get() && contact.a.Get()) Notify(*b, *a, true);
    }
    stepping_ = false;
}

}  // namespace engine
