#pragma once

#include <functional>
#include <string_view>

#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"
#include "ui/ports/ISpawnedPanel.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;

// The popup behind every spawned question or notice: header, body, image, up to two answers and a
// close button (any button may be missing from a template). Destroyed shortly after it has hidden.
class DialogPanel : public PopupWindow, public ISpawnedPanel {
public:
    engine::Ref<DynamicLocalizedUILabel> header;
    engine::Ref<DynamicLocalizedUILabel> body;
    engine::Ref<engine::ui::Sprite> image;
    engine::Ref<engine::ui::Button> button1;
    engine::Ref<engine::ui::Button> button2;
    engine::Ref<engine::ui::Button> closeButton;

    void OnBegin() override;
    void Show() override;

    void SetButton1Text(std::string_view term);
    void SetButton2Text(std::string_view term);
    void AddCallbackToButton1(std::function<void()> callback);
    void AddCallbackToButton2(std::function<void()> callback);
    void AddCallbackToCloseButton(std::function<void()> callback);
};

}  // namespace Kestrune
