#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Tweener.h"

namespace engine::ui {

class Widget;

// Blends the colour (alpha included) of the widget on its object.
class TweenColor : public Tweener {
public:
    Color from;
    Color to;

protected:
    void Apply(float t) override;

private:
    Ref<Widget> widget_;
};

}  // namespace engine::ui
