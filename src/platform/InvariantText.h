#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace platform {

// Text prepared for matching the same way on every device: composed (NFC) and lower-cased with the
// root locale, whatever language the device runs in. Ill-formed UTF-8 becomes U+FFFD.
class InvariantText {
public:
    InvariantText() = delete;

    static icu::UnicodeString FoldForMatching(std::string_view utf8);
    static std::string Lower(std::string_view utf8);
    static std::string ToUtf8(const icu::UnicodeString& text);
};

}  // namespace platform
