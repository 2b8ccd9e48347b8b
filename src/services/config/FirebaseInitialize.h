#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Brings up the outside services at creation: asks the device whether what they need is there and
// records the answer in `initialised`, which outlives scene loads.
class FirebaseInitialize : public engine::Component {
public:
    static inline bool initialised = false;

    void OnCreate() override { InitializeFirebase(); }
    static void InitializeFirebase();
    // A new run (each test starts one): not initialised.
    static void Reset() { initialised = false; }
};

}  // namespace Kestrune
