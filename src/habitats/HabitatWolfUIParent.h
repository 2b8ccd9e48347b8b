#pragma once

#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

class HabitatCamera;

// The wolf panel group: shows only while the nearest habitat shows a wolf.
class HabitatWolfUIParent : public UIParent {
public:
    engine::Ref<HabitatCamera> habitatCamera;

    void ShowChildren() override;
};

}  // namespace Kestrune
