#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/ScreenPicture.h"
#include "ui/ports/IScreenshotTaker.h"

// Captures the screen at the end of a frame and hands the picture to its receivers. The screen manager
// clears the screen first and holds the capture back meanwhile; a capture held back for more than
// MAX_HOLD_SECONDS of real time is taken anyway (and logged), so a share never waits forever.
class ScreenshotTaker : public engine::Component, public Kestrune::IScreenshotTaker {
public:
    using Receiver = std::function<void(const platform::ScreenPicture&)>;
    static constexpr double MAX_HOLD_SECONDS = 10.0;

    engine::Event<ScreenshotTaker> TakingScreenshotEvent;
    // The picture as a PNG file.
    engine::Event<ScreenshotTaker, const std::string&> ScreenshotTakenEvent;
    bool canTakeScreenshot = true;

    void OnDestroy() override;

    // Adds the receiver (kept until it is removed) and starts a capture.
    void TakeScreenshot(Receiver receiver, const void* key = nullptr);
    void RemoveReceiver(const void* key);

    engine::Sink<>& TakingScreenshot() override { return TakingScreenshotEvent; }
    engine::Sink<const std::string&>& ScreenshotTaken() override { return ScreenshotTakenEvent; }
    void ToggleHaltScreenshot(bool allowed) override { canTakeScreenshot = allowed; }

    const platform::ScreenPicture& LastPicture() const { return lastPicture_; }

private:
    engine::Routine Capture();

    struct Entry {
        const void* key;
        Receiver receiver;
    };
    std::vector<Entry> receivers_;
    platform::ScreenPicture lastPicture_;
};
