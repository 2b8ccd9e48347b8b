#pragma once

#include "engine/Component.h"
#include "world/WaterBox.h"

namespace Kestrune {

// A water object's trigger volume: tells a Splasher entering it that it is in water, and which.
class WaterSplashTrigger : public engine::Component {
public:
    WaterBox bounds;

    void OnBegin() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kestrune
