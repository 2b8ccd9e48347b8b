#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "qte/BarComponent.h"

namespace engine::ui {
class Sprite;
class Widget;
}  // namespace engine::ui

namespace Kestrune::QTE {

// The one bar widget of a handler, shared by the bar kinds. The frame widget's width is the bar's
// length; the needle, target and fill sprites are placed along it.
class QTEBarUI : public engine::Component {
public:
    engine::Ref<engine::ui::Widget> widget;
    BarComponent needle;
    float needleEndFadeSize = 1.0f;
    float needlePressedFadeSize = 1.3f;
    BarComponent fillBar;
    BarComponent targetPoint;
    engine::Ref<engine::ui::Sprite> backgroundSprite;
};

}  // namespace Kestrune::QTE
