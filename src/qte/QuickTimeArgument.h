#pragma once

namespace Kestrune::QTE {

class QuickTimeEventScriptiable;

// One result of a quick-time event. A consumer that wants a score takes Successes / Total.
class QuickTimeArgument {
public:
    QuickTimeArgument(const QuickTimeEventScriptiable* qte, float successes, float total, bool wasSuccessful)
        : qte(qte), Successes(successes), Total(total), WasSuccessful(wasSuccessful) {}

    // The event that reported it; null for a result made without an event.
    const QuickTimeEventScriptiable* qte;
    float Successes;
    float Total;
    bool WasSuccessful;
};

}  // namespace Kestrune::QTE
