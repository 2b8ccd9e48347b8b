#pragma once

namespace Kestrune {

class PopupWindow;

// What the buy-gems popup needs of the offer-group popup, which sits above the store: the popup
// itself, to tell whether it lies under the buy-gems popup. The main scene installs the offer-group popup
// through engine::Service; without one the buy-gems popup logs once and treats no popup as one.
class IOfferGroupPopupLink {
public:
    virtual ~IOfferGroupPopupLink() = default;
    virtual PopupWindow* Popup() = 0;

    static IOfferGroupPopupLink& Get();
};

}  // namespace Kestrune
