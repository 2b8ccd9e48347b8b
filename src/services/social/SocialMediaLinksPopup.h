#pragma once

#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace Kestrune {

class DynamicLocalizedUILabel;

// The menu's social links popup: its body announces the food a visit from here pays.
class SocialMediaLinksPopup : public PopupWindow {
public:
    static constexpr int PRIZE = 300;

    engine::Ref<DynamicLocalizedUILabel> bodyLabel;

    void Show() override;
};

}  // namespace Kestrune
