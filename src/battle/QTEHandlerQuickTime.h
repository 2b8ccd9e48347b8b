#pragma once

#include "battle/IBattleQuickTime.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

namespace QTE {
class QTEHandler;
}

// A player's blow plays its quick-time event on the battle's own handler (a `QTEHandlerMain` apart
// from the hunt's, so the hunt's difficulty never reaches a battle).
class QTEHandlerQuickTime : public IBattleQuickTime {
public:
    explicit QTEHandlerQuickTime(QTE::QTEHandler* handler);

    void StartRandomEventFromList(const QTE::QTEList& list, Done done) override;
    void StopEventsImmediately() override;

private:
    engine::Ref<QTE::QTEHandler> handler_;
    engine::Connection eventDone_;
};

}  // namespace Kestrune
