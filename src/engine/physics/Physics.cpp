/*
 * Answers ray queries by testing the ray against each collider registered in the current engine's
 * scene. Cast filters by trigger flag, layer and distance and hands each hit to a callback;
 * Raycast keeps the nearest and RaycastAll collects and sorts them. Without a current engine or a
 * scene, the result is simply empty.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

namespace {
// Distance to the entry point and the face normal there; none when missed or starting inside.
std::optional<std::pair<float, Vector3>> RayShape(const Ray& ray, const Collider::WorldShape& s) {
    // Solves the ray-sphere quadratic with a leading coefficient of 1, which relies on a
    // unit-length direction. From 5 away, aimed at the centre of a radius 1 sphere: b = -5, c =
    // 24, disc = 1, so t = 4.
    if (s.sphere) {
        const Vector3 oc = ray.origin - s.center;
        const float b = glm::dot(oc, ray.direction);
        const float c = glm::dot(oc, oc) - s.radius * s.radius;
        if (c <= 0) return std::nullopt;
        const float disc = b * b - c;
        if (disc < 0) return std::nullopt;
        const float t = -b - std::sqrt(disc);
        if (t < 0) return std::nullopt;
        return std::pair{t, glm::normalize(ray.GetPoint(t) - s.center)};
    }
    // In the box's own frame the box is axis-aligned, so each axis can be tested as a pair of
    // parallel planes.
    const Quaternion inverse = glm::conjugate(s.rotation);
    const Vector3 o = inverse * (ray.origin - s.center);
    const Vector3 d = inverse * ray.direction;
    float enter = -Physics::kInfinity;
    float leave = Physics::kInfinity;
    Vector3 normal(0, 1, 0);
    for (int i = 0; i < 3; ++i) {
        const float h = s.halfExtents[i];
        // A ray parallel to these planes would divide by almost zero: it either misses outright or
        // this axis sets no limit.
        if (std::fabs(d[i]) < 1e-9f) {
            if (std::fabs(o[i]) > h) return std::nullopt;
            continue;
        }
        // With h = 1, o = -5 and d = 1 the planes are met at 4 and 6, entering through the
        // negative face. From o = 5 with d = -1 the two come out swapped, so the sign flips to the
        // positive face.
        float t1 = (-h - o[i]) / d[i];
        float t2 = (h - o[i]) / d[i];
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > enter) {
            enter = t1;
            normal = Vector3(0);
            normal[i] = sign;
        }
        leave = std::min(leave, t2);
        // The ray has left one pair of planes before entering another, so it is never inside all
        // three.
        if (enter > leave) return std::nullopt;
    }
    if (enter < 0) return std::nullopt;  // behind, or the ray starts inside
    return std::pair{enter, s.rotation * normal};
}

template <class OnHit>
void Cast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, OnHit&& onHit) {
    Engine* engine = Engine::Current();
    if (!engine || glm::length(ray.direction) < 1e-6f) return;
    const PhysicsScene* scene = PhysicsScene::Find(*engine);
    if (!scene) return;
    for (Collider* c : scene->Colliders()) {
        if (c->IsTrigger() && !hitTriggers) continue;
        if (!LayerMask::Contains(layerMask, c->Owner().Layer())) continue;
        const auto hit = RayShape(ray, c->Shape());
        if (!hit || hit->first > maxDistance) continue;
        onHit(RaycastHit{c, &c->Owner(), ray.GetPoint(hit->first), hit->second, hit->first});
    }
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           bool hitTriggers) {
    std::optional<RaycastHit> nearest;
    Cast(ray, maxDistance, layerMask, hitTriggers, [&](const RaycastHit& hit) {
        // Strictly nearer, so on a tie the collider registered first wins.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            bool hitTriggers) {
    std::vector<RaycastHit> hits;
    Cast(ray, maxDistance, layerMask, hitTriggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
