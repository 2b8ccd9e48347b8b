#include "world/WaterSplashTrigger.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "world/Splasher.h"

namespace Kestrune {

void WaterSplashTrigger::OnBegin() {
    WaterBox::FromObject(Owner(), bounds);
}

void WaterSplashTrigger::OnTriggerEnter(engine::Collider& other) {
    // A contact may come before this component's first frame: the box is taken as it stands now.
    WaterBox::FromObject(Owner(), bounds);
    if (auto* splasher = other.Owner().GetComponent<Splasher>()) splasher->EnterWater(bounds);
}

void WaterSplashTrigger::OnTriggerExit(engine::Collider& other) {
    if (auto* splasher = other.Owner().GetComponent<Splasher>()) splasher->ExitWater();
}

}  // namespace Kestrune
