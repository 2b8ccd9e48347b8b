#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/i18n/NamedParameter.h"

namespace engine::i18n {
class ParameterHolder;
class TermBinding;
}  // namespace engine::i18n
namespace engine::ui {
class Label;
}

namespace Kestrune {

class ITermWithParameters;

// The one way screens put text on a label: by term, by term with named parameters, or as raw text.
// A term missing from the table shows as raw text (or leaves the label, for the setters that take
// parameter values); nothing is logged on the way.
class DynamicLocalizedUILabel : public engine::Component {
public:
    engine::ui::Label* UiLabel();
    engine::i18n::TermBinding* TermBinding();
    engine::i18n::ParameterHolder* ParameterHolder();

    void SetText(std::string text);
    void SetTextFromTerm(std::string_view term);
    void SetTextFromTerm(const engine::i18n::NamedParameter& paramValues, std::string_view term);
    void SetTextFromTerm(const engine::i18n::NamedParameters& paramValues, std::string_view term);
    void SetTextFromTerm(const ITermWithParameters& termWithParameters);

    void AddParamsIfNeccessary(const engine::i18n::NamedParameter& parameter);
    void AddParamsIfNeccessary(const engine::i18n::NamedParameters& parameters);
    void UpdateParamValues(const engine::i18n::NamedParameter& parameter);
    void UpdateParamValues(const engine::i18n::NamedParameters& parameters);

    static bool CheckIfTermExists(std::string_view term);
    // Logs a term missing from the table and a term without translation; none when untranslated.
    static std::optional<std::string> GetTermTranslation(std::string_view term);

    void OnCreate() override;

private:
    bool Initialise();
    void ShowTerm(std::string_view term);

    bool initialized = false;
    engine::Ref<engine::ui::Label> textLabel_;
    engine::Ref<engine::i18n::TermBinding> termBinding_;
    engine::Ref<engine::i18n::ParameterHolder> parameterHolder_;
};

}  // namespace Kestrune
