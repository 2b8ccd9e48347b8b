/*
 * Holds a term together with its optional named parameters and hands both out through the
 * ITermWithParameters interface.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/i18n/NamedParameter.h"
#include "ui/ports/ITermWithParameters.h"

namespace Kestrune {

class TermWithParameters : public ITermWithParameters {
public:
    TermWithParameters(std::string term, std::optional<engine::i18n::NamedParameters> paramValue)
        : term_(std::move(term)), paramValue_(std::move(paramValue)) {}
    // Wraps a single parameter into a set of one, so readers handle one form only.
    TermWithParameters(std::string term, engine::i18n::NamedParameter paramValue)
        : term_(std::move(term)), paramValue_(engine::i18n::NamedParameters{std::move(paramValue)}) {}

    // Returned by reference: it is valid only as long as this object lives, and a later setTerm
    // changes what it shows.
    const std::string& term() const override { return term_; }
    const std::optional<engine::i18n::NamedParameters>& paramValue() const override { return paramValue_; }
    void setTerm(std::string term) { term_ = std::move(term); }
    void setParamValue(std::optional<engine::i18n::NamedParameters> paramValue) {
        paramValue_ = std::move(paramValue);
    }

private:
    std::string term_;
    std::optional<engine::i18n::NamedParameters> paramValue_;
};

}  // namespace Kestrune
