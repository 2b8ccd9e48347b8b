#pragma once

#include <utility>
#include <vector>

#include "battle/IBattleQuickTime.h"

namespace Kestrune {

// Quick-time results for battles without a player: each event reports at once the next scripted
// (successes, total), cycling; with none scripted every event succeeds in full.
class ScriptedQuickTime : public IBattleQuickTime {
public:
    std::vector<std::pair<float, float>> results;
    int started = 0;
    int stopped = 0;

    void StartRandomEventFromList(const QTE::QTEList& list, Done done) override;
    void StopEventsImmediately() override { ++stopped; }
    bool PlaysWithoutList() const override { return true; }

private:
    std::size_t next_ = 0;
};

}  // namespace Kestrune
