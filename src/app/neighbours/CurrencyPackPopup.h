#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "wolves/IOversightHub.h"

namespace Kestrune {

// Stand-in for the store's gem pack popup: the battle view only shows the gem offer's notice and
// counts as closed at once, so a paused battle goes on.
class CurrencyPackPopup : public engine::Component {
public:
    engine::Event<CurrencyPackPopup> PackPopupClosed;
    engine::Event<CurrencyPackPopup> PackPopupPurchased;
    // Tests keep it open to buy and close it themselves.
    bool closeAtOnce = true;

    void Purchase() { PackPopupPurchased.Raise(); }
    void Close() { PackPopupClosed.Raise(); }

    void ShowPackBattleView(int gemCost) {
        engine::Log::Info("The gem pack popup is not built yet (" + std::to_string(gemCost) + " gems)");
        if (IOversightHub* hub = IOversightHub::Instance()) hub->ShowGemIAP(gemCost);
        if (closeAtOnce) Close();
    }
};

}  // namespace Kestrune
