#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/DialogPanel.h"
#include "wolves/currencies/IOversightHub.h"

namespace Kestrune {

// Stand-in for the store's gem pack popup: the battle view shows the store's gem offer notice and
// counts as closed when that notice closes (at once when none could be shown), so a battle paused
// for it stays paused while the offer shows.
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
        const std::vector<DialogPanel*> before = ShowingDialogs();
        if (IOversightHub* hub = engine::Service<IOversightHub>::Find()) hub->ShowGemIAP(gemCost);
        if (!closeAtOnce) return;
        for (DialogPanel* dialog : ShowingDialogs()) {
            if (std::find(before.begin(), before.end(), dialog) != before.end()) continue;
            offerHidden_ = dialog->OnPopUpHide.Subscribe([this] {
                offerHidden_.Disconnect();
                PackPopupClosed.Raise();
            });
            return;
        }
        PackPopupClosed.Raise();
    }

private:
    std::vector<DialogPanel*> ShowingDialogs() const {
        std::vector<DialogPanel*> showing;
        for (DialogPanel* dialog : Owner().OwnerEngine().FindObjectsOfType<DialogPanel>())
            if (dialog->Showing()) showing.push_back(dialog);
        return showing;
    }

    engine::Connection offerHidden_;
};

}  // namespace Kestrune
