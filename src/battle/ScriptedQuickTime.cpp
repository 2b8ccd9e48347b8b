/*
 * Answers a quick-time request at once, without playing it, by handing `done` the next scripted
 * pair, wrapped round by the modulo: with two pairs, the third call gets the first again.
 */
#include "battle/ScriptedQuickTime.h"

#include "qte/QuickTimeArgument.h"

namespace Kestrune {

void ScriptedQuickTime::StartRandomEventFromList(const QTE::QTEList&, Done done) {
    ++started;
    std::pair<float, float> result{1, 1};
    if (!results.empty()) {
        result = results[next_ % results.size()];
        ++next_;
    }
    done(QTE::QuickTimeArgument(nullptr, result.first, result.second, result.first >= result.second));
}

}  // namespace Kestrune
