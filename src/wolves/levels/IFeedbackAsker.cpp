/*
 * Fetches the registered feedback asker anew on each call, with one shared fallback object that
 * answers no.
 */
#include "wolves/levels/IFeedbackAsker.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullFeedbackAsker final : public IFeedbackAsker {
public:
    bool DisplayFeedbackDialog() override {
        if (!told_)
            engine::Log::Warning("No feedback asker is installed; the feedback question is not asked");
        told_ = true;
        return false;
    }
    // Raises the finish notice inside the call itself, so a caller has to subscribe before asking
    // or it misses the notice.
    void AskForFeedback() override { finished_.Raise(); }
    engine::Sink<>& FeedbackFinishedSink() override { return finished_; }

private:
    bool told_ = false;
    engine::Event<> finished_;
};

}  // namespace

IFeedbackAsker& IFeedbackAsker::Current() {
    static NullFeedbackAsker none;
    IFeedbackAsker* asker = engine::Service<IFeedbackAsker>::Find();
    return asker ? *asker : none;
}

}  // namespace Kestrune
