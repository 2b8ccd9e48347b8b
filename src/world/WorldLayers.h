#pragma once

namespace Kestrune {

// The layers the world names: its ground ("terrain"), the wolves ("Horse"), the other animals
// ("Animal"), combatants ("BattleEntity") and quest objects ("Quest").
class WorldLayers {
public:
    static constexpr int TERRAIN = 8;
    static constexpr int HORSE = 9;
    static constexpr int ANIMAL = 10;
    static constexpr int BATTLE_ENTITY = 11;
    static constexpr int QUEST = 12;

    WorldLayers() = delete;
    // Names them in the layer table; harmless to repeat.
    static void Register();
};

}  // namespace Kestrune
