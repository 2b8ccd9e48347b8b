#pragma once

#include <functional>

namespace Kestrune {

namespace QTE {
class QTEList;
class QuickTimeArgument;
}  // namespace QTE

// The quick-time events of a player's blow, as the action queue plays them: one event drawn from the
// ability's list, its first result reported through `done`. `QTEHandlerQuickTime` plays them on the
// scene's quick-time handler; headless battles script the results.
class IBattleQuickTime {
public:
    using Done = std::function<void(const QTE::QuickTimeArgument&)>;

    virtual ~IBattleQuickTime() = default;
    virtual void StartRandomEventFromList(const QTE::QTEList& list, Done done) = 0;
    // Stops at once, leaving nothing on screen; no result follows.
    virtual void StopEventsImmediately() = 0;
    // A scripted source scores every blow with quick-time events, whether or not its ability's list was
    // loaded; the scene's handler has nothing to play without one.
    virtual bool PlaysWithoutList() const { return false; }
};

}  // namespace Kestrune
