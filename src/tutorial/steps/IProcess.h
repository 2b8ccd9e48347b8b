#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Kestrune {

// One step of a tutorial frame's script. The frame sets `Finished`, calls `Play` and moves on when
// the step raises it; a skip calls `ForceFinish`, which never raises it. Steps are shared so that a
// routine or an event handler still running in one keeps it alive while the frame drops its script.
class IProcess : public std::enable_shared_from_this<IProcess> {
public:
    using Callback = std::function<void()>;

    virtual ~IProcess() = default;

    const Callback& Finished() const { return finished_; }
    void SetFinished(Callback callback) { finished_ = std::move(callback); }

    virtual void Play() = 0;
    virtual void ForceFinish() = 0;

protected:
    // Calls a copy: the callback may start the next step and end the frame, which clears ours.
    void RaiseFinished() {
        if (!finished_) return;
        Callback callback = finished_;
        callback();
    }

private:
    Callback finished_;
};

}  // namespace Kestrune
