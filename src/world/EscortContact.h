#pragma once

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Kestrune {

// The body behind a trigger contact when it is the player's wolf that this client controls ("Player",
// and its room view is this client's); null otherwise.
engine::GameObject* LocalPlayerWolf(engine::Collider& other);

// Makes an escort body a quest object ("Quest" layer, "NPC" tag) with a 5-unit box trigger around it.
void MakeEscortBody(engine::GameObject& body);

}  // namespace Kestrune
