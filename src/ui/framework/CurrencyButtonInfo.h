#pragma once

#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class NumberDisplayLabel;

// One currency of the currency bar: its button and its counter.
struct CurrencyButtonInfo {
    engine::Ref<engine::ui::Button> currencyButton;
    engine::Ref<NumberDisplayLabel> currencyLabel;
};

}  // namespace Kestrune
