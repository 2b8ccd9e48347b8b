#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class WolfSpawner;

// A developer's look at one kind's grown bodies: before the first frame it lines up ten display wolves
// of kind 5 at level 30, with random personalities and the winged idle list, 5 apart along the world's
// right axis from the origin.
class TestDisplayWolfSpawner : public engine::Component {
public:
    static constexpr int COUNT = 10;
    static constexpr int KIND = 5;
    static constexpr int LEVEL = 30;
    static constexpr float SPACING = 5.0f;

    // Editor data; the scene's one when left unset.
    engine::Ref<WolfSpawner> wolfSpawner;

    void OnBegin() override;
};

}  // namespace Kestrune
