/*
 * Puts text on a label either through a term binding with a parameter holder or raw on the label
 * itself. The setters run Initialise first, so they also work before OnCreate. A term with
 * parameters goes through a fixed order: make sure the parameters exist, store their values, then
 * set the term, so the values are in place when the text is shown. Raw text clears the term
 * beforehand.
 */
#include "ui/widgets/DynamicLocalizedUILabel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/ParameterHolder.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Label.h"
#include "ui/ports/ITermWithParameters.h"

namespace Kestrune {

using engine::i18n::Localization;
using engine::i18n::NamedParameter;
using engine::i18n::NamedParameters;

void DynamicLocalizedUILabel::OnCreate() {
    Initialise();
}

// The lookup happens once, but the result is worked out on each call: it turns false if one of the
// three parts is destroyed later, and a label absent the first time is not searched for again.
bool DynamicLocalizedUILabel::Initialise() {
    if (!initialized) {
        initialized = true;
        textLabel_ = Owner().GetComponent<engine::ui::Label>();
        if (!textLabel_)
            engine::Log::Error("DynamicLocalizedUILabel on '" + Owner().Path() + "' has no label");
        // The binding and the holder are parts of the label; a tree built without them gets them here.
        termBinding_ = Owner().GetComponent<engine::i18n::TermBinding>();
        if (!termBinding_) termBinding_ = Owner().AddComponent<engine::i18n::TermBinding>();
        parameterHolder_ = Owner().GetComponent<engine::i18n::ParameterHolder>();
        if (!parameterHolder_) parameterHolder_ = Owner().AddComponent<engine::i18n::ParameterHolder>();
    }
    return textLabel_ && termBinding_ && parameterHolder_;
}

engine::ui::Label* DynamicLocalizedUILabel::UiLabel() {
    Initialise();
    return textLabel_.Get();
}

engine::i18n::TermBinding* DynamicLocalizedUILabel::TermBinding() {
    Initialise();
    return termBinding_.Get();
}

engine::i18n::ParameterHolder* DynamicLocalizedUILabel::ParameterHolder() {
    Initialise();
    return parameterHolder_.Get();
}

void DynamicLocalizedUILabel::SetText(std::string text) {
    if (!Initialise()) return;
    // Raw text stays: a later language change must not bring back an earlier term.
    termBinding_->ClearTerm();
    textLabel_->SetText(std::move(text));
}

// Uses the binding unchecked, so callers must have had true from Initialise.
void DynamicLocalizedUILabel::ShowTerm(std::string_view term) {
    termBinding_->SetTerm(std::string(term));
}

void DynamicLocalizedUILabel::SetTextFromTerm(std::string_view term) {
    if (!Initialise()) return;
    if (CheckIfTermExists(term)) {
        ShowTerm(term);
        return;
    }
    // A term that is not in the table becomes raw text, with the old term cleared first as in
    // SetText.
    termBinding_->ClearTerm();
    textLabel_->SetText(std::string(term));
}

void DynamicLocalizedUILabel::SetTextFromTerm(const NamedParameter& paramValues, std::string_view term) {
    // Wraps the single parameter in a list of one, so both overloads follow the same path.
    SetTextFromTerm(NamedParameters{paramValues}, term);
}

void DynamicLocalizedUILabel::SetTextFromTerm(const NamedParameters& paramValues, std::string_view term) {
    if (!Initialise()) return;
    AddParamsIfNeccessary(paramValues);
    // The label keeps what it showed, though the parameters have already been added to the holder.
    if (!CheckIfTermExists(term)) return;
    // Values are stored without a redraw each, so a text with DAYS and HOURS is not drawn with one
    // new and one old value; ShowTerm follows after the last.
    for (const auto& parameter : paramValues)
        parameterHolder_->SetParameterValue(parameter.name, parameter.value, /*render=*/false);
    ShowTerm(term);
}

void DynamicLocalizedUILabel::SetTextFromTerm(const ITermWithParameters& termWithParameters) {
    if (!Initialise()) return;
    const auto& parameters = termWithParameters.paramValue();
    if (parameters) AddParamsIfNeccessary(*parameters);
    const std::string& term = termWithParameters.term();
    // Unlike the overloads that take values directly, this one shows a missing term as raw text,
    // and does so before any value is stored.
    if (!CheckIfTermExists(term)) {
        termBinding_->ClearTerm();
        textLabel_->SetText(term);
        return;
    }
    if (parameters)
        for (const auto& parameter : *parameters)
            parameterHolder_->SetParameterValue(parameter.name, parameter.value, /*render=*/false);
    ShowTerm(term);
}

void DynamicLocalizedUILabel::AddParamsIfNeccessary(const NamedParameter& parameter) {
    // Only makes sure the parameter is there; the setters store the current value in a separate
    // step.
    if (Initialise()) parameterHolder_->AddIfMissing(parameter);
}

void DynamicLocalizedUILabel::AddParamsIfNeccessary(const NamedParameters& parameters) {
    for (const auto& parameter : parameters) AddParamsIfNeccessary(parameter);
}

void DynamicLocalizedUILabel::UpdateParamValues(const NamedParameter& parameter) {
    // Leaves the term alone and does not hold back the redraw as the setters do, which suits a
    // label whose term is already showing.
    if (Initialise()) parameterHolder_->SetParameterValue(parameter.name, parameter.value);
}

void DynamicLocalizedUILabel::UpdateParamValues(const NamedParameters& parameters) {
    // Parameters are passed on one by one, so each is a separate update of the holder.
    for (const auto& parameter : parameters) UpdateParamValues(parameter);
}

bool DynamicLocalizedUILabel::CheckIfTermExists(std::string_view term) {
    return Localization::Shared().TermExists(term);
}

std::optional<std::string> DynamicLocalizedUILabel::GetTermTranslation(std::string_view term) {
    // Reads the shared table only and changes no label.
    return Localization::Shared().Translate(term);
}

}  // namespace Kestrune
