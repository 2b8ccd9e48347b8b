#pragma once

#include <functional>

namespace Kestrune {

// How core code pays gems and offers gem packs without knowing the currency layer: the main scene
// registers the Gems supply's spend and the hub's gem offer with engine::Service<GemPayment>.
struct GemPayment {
    // Either may be empty: that one counts as not registered.
    std::function<bool(int gems)> useGems;
    std::function<void(int gemCost)> showGemOffer;

    // True when paid. Nothing registered: logged, not paid.
    static bool UseGems(int gems);
    // Opens the gem-pack offer for a price; nothing registered: logged.
    static void ShowGemOffer(int gemCost);
};

}  // namespace Kestrune
