#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/i18n/Term.h"

namespace Kestrune {

class DynamicLocalizedUILabel;

// Shows one of two terms for an on/off setting on the localized label of its object.
class LabelSwitcher : public engine::Component {
public:
    bool switched = false;
    std::string switchedOffLabel{engine::i18n::Term("Off")};
    std::string switchedOnLabel{engine::i18n::Term("On")};

    void UpdateText();
    void SwitchLabel();
    void SwitchLabel(bool value);
    void SwitchOn() { SwitchLabel(true); }
    void SwitchOff() { SwitchLabel(false); }

    void OnCreate() override { UpdateText(); }

private:
    engine::Ref<DynamicLocalizedUILabel> label_;
    bool lookedUp_ = false;
};

}  // namespace Kestrune
