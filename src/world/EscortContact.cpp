/*
 * Recognises the local player's wolf in a trigger contact and prepares the escort bodies that
 * receive such contacts.
 */
#include "world/EscortContact.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "platform/RoomView.h"
#include "world/WorldLayers.h"

namespace Kestrune {

namespace {
constexpr float TRIGGER_SIZE = 5;
}

engine::GameObject* LocalPlayerWolf(engine::Collider& other) {
    engine::GameObject* body = &other.Owner();
    // The collider may sit on a child of the wolf, so the search climbs until it meets the
    // "Player" tag or runs out of parents.
    while (body && body->Tag() != "Player") {
        engine::Transform* parent = body->transform.Parent();
        body = parent ? &parent->Owner() : nullptr;
    }
    if (!body) return nullptr;
    const auto* view = body->GetComponent<platform::RoomView>();
    // A body without a room view counts as local.
    return !view || view->IsMine() ? body : nullptr;
}

void MakeEscortBody(engine::GameObject& body) {
    WorldLayers::Register();
    body.SetLayer(WorldLayers::QUEST);
    body.SetTag("NPC");
    auto* trigger = body.GetComponent<engine::BoxCollider>();
    // A box already on the body is reused and takes the trigger's size.
    if (!trigger) trigger = body.AddComponent<engine::BoxCollider>();
    trigger->SetSize({TRIGGER_SIZE, TRIGGER_SIZE, TRIGGER_SIZE});
    trigger->SetTrigger(true);
}

}  // namespace Kestrune
