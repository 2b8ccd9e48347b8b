#include "battle/QTEHandlerQuickTime.h"

#include "engine/Log.h"
#include "qte/QTEHandler.h"
#include "qte/QuickTimeArgument.h"

namespace Kestrune {

QTEHandlerQuickTime::QTEHandlerQuickTime(QTE::QTEHandler* handler) : handler_(handler) {}

void QTEHandlerQuickTime::StartRandomEventFromList(const QTE::QTEList& list, Done done) {
    QTE::QTEHandler* handler = handler_.Get();
    if (!handler) {
        // No handler: the blow counts as fully successful rather than hanging the battle.
        engine::Log::Warning("No quick-time handler for a battle blow");
        done(QTE::QuickTimeArgument(nullptr, 1, 1, true));
        return;
    }
    eventDone_ = handler->eventDone.Subscribe([this, done](const QTE::QuickTimeArgument& result) {
        Done callback = done;  // the subscription holding `done` goes first
        eventDone_.Disconnect();
        callback(result);
    });
    handler->StartRandomEventFromList(list);
}

void QTEHandlerQuickTime::StopEventsImmediately() {
    eventDone_.Disconnect();
    if (QTE::QTEHandler* handler = handler_.Get()) handler->StopEventsImmediately();
}

}  // namespace Kestrune
