#pragma once

#include "engine/Math.h"

namespace Kestrune {

// The colours an offer group gives the shared popup while it shows it; editor data per group.
struct OfferGroupDisplayAsset {
    engine::Color BGColor;
    engine::Color HeadingBannerColor;
    engine::Color HeadingBannerBottomGradient;
    engine::Color OfferDescColor;
    engine::Color OfferNameColor;
    engine::Color FadeColor;
    engine::Color BuyButtonColor;
};

}  // namespace Kestrune
