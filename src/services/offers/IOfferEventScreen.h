#pragma once

namespace Kestrune {

// The limited-time event screen as the offer draw sees it (the event sits beside the offers, so the
// scene registers an adapter through engine::Service). Without one the draw takes the event as
// running and logs once that there is no screen to show.
class IOfferEventScreen {
public:
    virtual ~IOfferEventScreen() = default;
    // Completed or failed.
    virtual bool EventOver() const = 0;
    virtual void ShowEventScreen() = 0;

    static IOfferEventScreen& Get();
};

}  // namespace Kestrune
