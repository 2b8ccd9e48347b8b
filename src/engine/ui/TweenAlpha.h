#pragma once

#include "engine/Object.h"
#include "engine/ui/Tweener.h"

namespace engine::ui {

class Widget;

// Fades the widget on its object.
class TweenAlpha : public Tweener {
public:
    float from = 0.0f;
    float to = 1.0f;

protected:
    void Apply(float t) override;

private:
    Ref<Widget> widget_;
};

}  // namespace engine::ui
