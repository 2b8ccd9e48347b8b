#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

// The VIP icon of the main screen: shown exactly while a subscription runs.
class VIPStatusDisplayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> VIPIcon;

    void ToggleIcon();
    void OnBegin() override;

private:
    engine::Connection started_;
    engine::Connection ended_;
};

}  // namespace Kestrune
