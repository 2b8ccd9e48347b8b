#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bad-word lookup over named language sources ("_global", "english", "french", ...).
class BadWordFilter {
public:
    virtual ~BadWordFilter() = default;

    // Whether the UTF-8 `text` holds a word of the bad-word lists of any of `sources`. A source that
    // holds no list finds nothing.
    virtual bool ContainsBadWord(std::string_view text, const std::vector<std::string>& sources) const = 0;
};

}  // namespace platform
