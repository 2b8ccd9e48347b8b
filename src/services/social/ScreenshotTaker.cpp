/*
 * Runs each capture as a routine: announce it, wait until it is allowed, grab the screen at the
 * frame's end, then pass out the PNG and the raw picture. Receivers stay listed, so later captures
 * reach them too.
 */
#include "services/social/ScreenshotTaker.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"

void ScreenshotTaker::OnDestroy() {
    engine::Service<ScreenshotTaker>::Unregister(this);
}

void ScreenshotTaker::TakeScreenshot(Receiver receiver, const void* key) {
    if (receiver) receivers_.push_back({key, std::move(receiver)});
    StartRoutine(Capture());
}

// Removes every entry with this key; a null key removes all those added without one.
void ScreenshotTaker::RemoveReceiver(const void* key) {
    std::erase_if(receivers_, [key](const Entry& e) { return e.key == key; });
}

engine::Routine ScreenshotTaker::Capture() {
    // Raised before the first test of canTakeScreenshot, so a listener can still hold this capture
    // back.
    TakingScreenshotEvent.Raise();
    const double heldSince = engine::Time::RealTime();
    while (!canTakeScreenshot) {
        if (engine::Time::RealTime() - heldSince > MAX_HOLD_SECONDS) {
            engine::Log::Warning(
                "ScreenshotTaker: the capture was held back for more than 10 s; taken anyway");
            break;
        }
        co_await engine::NextFrame();
    }
    co_await engine::EndOfFrame();
    lastPicture_ = platform::CaptureScreen();
    const std::string png = platform::EncodePng(lastPicture_);
    ScreenshotTakenEvent.Raise(png);
    // A receiver may remove itself while it runs.
    const std::vector<Entry> receivers = receivers_;
    for (const Entry& entry : receivers)
        if (entry.receiver) entry.receiver(lastPicture_);
}
