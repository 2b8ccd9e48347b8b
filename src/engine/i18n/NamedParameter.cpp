/*
 * Substitutes placeholders in one pass over the text, copying the stretches between them; inserted
 * values are not scanned again, so a brace inside a value stays literal.
 */
#include "engine/i18n/NamedParameter.h"

#include <algorithm>

namespace engine::i18n {

std::string ApplyParameters(std::string_view text, const NamedParameters& parameters) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open + 1);
        // An unclosed brace ends the scan, and the final append copies the rest as written.
        if (close == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        auto it = std::find_if(parameters.begin(), parameters.end(),
                               [&](const NamedParameter& p) { return p.name == name; });
        if (it != parameters.end()) {
            out.append(it->value);
            pos = close + 1;
        } else {
            // Keep the brace and rescan after it: "{{NAME}" still fills the inner placeholder.
            out.push_back('{');
            // In "{{A}" the first name read is "{A"; one brace is kept and the next round finds
            // "A".
            pos = open + 1;
        }
    }
    out.append(text.substr(std::min(pos, text.size())));
    return out;
}

}  // namespace engine::i18n
