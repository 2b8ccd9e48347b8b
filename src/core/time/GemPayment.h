#pragma once

#include <functional>

namespace Kestrune {

// How core code pays gems and offers gem packs without knowing the currency layer: the main scene
// installs the Gems supply's spend and the hub's gem offer here.
class GemPayment {
public:
    GemPayment() = delete;

    // Either may be empty; empty goes back to nothing installed.
    static void Install(std::function<bool(int gems)> useGems, std::function<void(int gemCost)> showGemOffer);
    // True when paid. Nothing installed: logged, not paid.
    static bool UseGems(int gems);
    // Opens the gem-pack offer for a price; nothing installed: logged.
    static void ShowGemOffer(int gemCost);
};

}  // namespace Kestrune
