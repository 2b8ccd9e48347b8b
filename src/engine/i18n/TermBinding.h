#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace engine::i18n {

class ParameterHolder;

// Shows a term on the label of its object in the current language, with the parameters of the
// object's ParameterHolder, and shows it again whenever the language changes.
class TermBinding : public Component {
public:
    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    // Leaves the label to whoever sets it next; a language change no longer touches it.
    void ClearTerm() { term_.clear(); }
    void Render();

    void OnCreate() override;
    void OnEnable() override;

private:
    ui::Label* FindLabel();

    std::string term_;
    Ref<ui::Label> label_;
    Connection languageChanged_;
};

}  // namespace engine::i18n
