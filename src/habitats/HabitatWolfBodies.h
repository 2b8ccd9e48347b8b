#pragma once

#include "engine/Component.h"
#include "habitats/IWolfBodySpawner.h"

namespace Kestrune {

// The habitats' display bodies, built by the scene's wolf spawner: the wolf's kind, personality and
// level at the spawn point, spawn jump playing, with its movement parts stripped, on the cutscene
// layer so that the world's taps pass them by.
class HabitatWolfBodies : public engine::Component, public IWolfBodySpawner {
public:
    engine::GameObject* SpawnDisplayWolf(CharacterEntity& wolf, engine::GameObject& parent) override;
};

}  // namespace Kestrune
