#pragma once

#include <string_view>

namespace engine::i18n {

// Marks a literal as a term where it is stored rather than passed straight to a call that takes a
// term (field defaults, tables), so the check that every term in code exists in English finds it.
constexpr std::string_view Term(std::string_view term) {
    return term;
}

}  // namespace engine::i18n
