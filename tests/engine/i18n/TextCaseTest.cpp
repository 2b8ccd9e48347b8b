/*
 * Lower-cases the same two texts under a series of ICU default locales and expects identical
 * results. The default locale is process-wide, so a scope object puts it back however the test
 * ends.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "engine/i18n/Languages.h"
#include "engine/i18n/TextCase.h"

using engine::i18n::ToLowerInvariant;

namespace {
// Restores ICU's default locale, which stands in for the device language.
struct DefaultLocaleScope {
    icu::Locale saved = icu::Locale::getDefault();
    ~DefaultLocaleScope() {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved, status);
    }
};
}  // namespace

TEST(TextCaseTest, LowerCasingIsTheSameInEveryDeviceLanguage) {
    DefaultLocaleScope scope;
    // These languages have casing rules of their own for I: under Turkish rules ISTANBUL would
    // start with a dotless ı.
    std::vector<std::string> codes{"tr", "az", "lt"};
    for (const auto& language : engine::i18n::LANGUAGES) codes.emplace_back(language.code);
    for (const auto& code : codes) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::forLanguageTag(code, status), status);
        ASSERT_TRUE(U_SUCCESS(status)) << code;
        EXPECT_EQ(ToLowerInvariant("ISTANBUL Über ÅSA Ψ"), "istanbul über åsa ψ") << code;
        EXPECT_EQ(ToLowerInvariant("already lower 42"), "already lower 42") << code;
    }
}
