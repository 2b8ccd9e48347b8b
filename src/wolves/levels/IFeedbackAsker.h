#pragma once

#include "engine/Event.h"

namespace Kestrune {

// The feedback question asked at the close of a level-up (the social services implement it and
// register it). FeedbackFinished is raised once the question's flow has ended, whichever way out the
// player took. Without one, Current() gives a null asker that is never due and logs that once.
class IFeedbackAsker {
public:
    virtual ~IFeedbackAsker() = default;
    virtual bool DisplayFeedbackDialog() = 0;
    virtual void AskForFeedback() = 0;
    virtual engine::Sink<>& FeedbackFinishedSink() = 0;

    static IFeedbackAsker& Current();
};

}  // namespace Kestrune
