#pragma once

namespace engine {

// The order in which kinds of component take their per-frame steps (OnFrame, OnLateFrame): lower
// first, and equal orders in the order the components were added. A kind states its own with
//   static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::CAMERA;
// and a derived kind inherits it. Kinds that state nothing run at DEFAULT.
struct ExecutionOrder {
    static constexpr int DEFAULT = 0;
    // Camera rigs: after the bodies they follow have moved (animators place bodies late).
    static constexpr int CAMERA = 1000;
    // Screen-space items placed from where the camera ended up this frame.
    static constexpr int SCREEN_PLACEMENT = 2000;
};

}  // namespace engine
