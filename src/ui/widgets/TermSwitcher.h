#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::i18n {
class TermBinding;
}

namespace Kestrune {

// Test helper: the space key puts the term "TempTerm" on the label of its object.
class TermSwitcher : public engine::Component {
public:
    void OnBegin() override;
    void OnFrame() override;

private:
    engine::Ref<engine::i18n::TermBinding> binding_;
};

}  // namespace Kestrune
