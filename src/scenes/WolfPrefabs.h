#pragma once

namespace Kestrune {

// The three wolf body templates ("WolfCub", "WolfAdult", "WolfAdult2"), the state behaviours their
// animator names, and the kinds' extra parts for the level-up rewards.
void RegisterWolfPrefabs();
// The scene object carrying the looks holder (filled with every kind) and the body builder.
void BuildWolfServices();
// The main scene's effect service and the watcher of the player's wolf's flying and lying down.
void BuildParticleManager();
void BuildAnimStateMonitor();

}  // namespace Kestrune
