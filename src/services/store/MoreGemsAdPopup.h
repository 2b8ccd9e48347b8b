#pragma once

#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;

// The watch-an-ad-for-gems offer that follows a buy-gems popup closed without buying: one rewarded
// ad pays the gems that were missing. Armed anew each time it opens.
class MoreGemsAdPopup : public PopupWindow {
public:
    static constexpr const char* BODY_TERM = "NeedMoreGemsBody";

    engine::Ref<DynamicLocalizedUILabel> bodyLabel;
    engine::Ref<engine::ui::Label> GemQuantity;
    // The ad button's object; the ads arm it with the reward, or hide it.
    engine::Ref<engine::GameObject> StartAdButton;
    engine::Ref<engine::ui::Button> closeButton;

    void Initialise(int gemsNeeded);
    // The reward of a watched ad.
    void GiveGems(int gemsNeeded);
    void Close() { Hide(); }

    void OnBegin() override;
};

}  // namespace Kestrune
