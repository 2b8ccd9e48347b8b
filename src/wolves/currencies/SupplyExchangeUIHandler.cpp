/*
 * Links the exchange screen's widgets to the payment code. OnCreate gives each widget a callback
 * holding its own copy of the offer, and a press runs AttemptExchange, which announces the
 * attempt, tries the exchange and then reports success or opens the gem offer.
 */
#include "wolves/currencies/SupplyExchangeUIHandler.h"

#include "core/time/GemPayment.h"
#include "wolves/currencies/SupplyExchangeHandler.h"

namespace Kestrune {

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// SupplyExchangeHandler type to delete it.
SupplyExchangeUIHandler::SupplyExchangeUIHandler() = default;
SupplyExchangeUIHandler::~SupplyExchangeUIHandler() = default;

void SupplyExchangeUIHandler::OnCreate() {
    supplyExchangeHandler = std::make_unique<SupplyExchangeHandler>();
    engine::Ref<SupplyExchangeUIHandler> self(this);
    for (const SupplyExchangeUIAndExchangeData& entry : supplyExchangeUIAndExchangeDataList) {
        SupplyExchangeUI* ui = entry.supplyExchangeUI.Get();
        if (!ui) continue;
        ui->ExchangeButtonPressed = [self, data = entry.exchangeData] {
            if (SupplyExchangeUIHandler* handler = self.Get()) handler->AttemptExchange(data);
        };
        ui->SetGivenSupplyLabel(entry.exchangeData.numGivenSupply);
        ui->SetRecievedSupplyLabel(entry.exchangeData.numRecievedSupply);
    }
}

void SupplyExchangeUIHandler::AttemptExchange(const SupplyExchangeData& data) {
    if (OnAttemptingExchange) OnAttemptingExchange(data);
    // Created on demand as well, so a call that comes before OnCreate still works.
    if (!supplyExchangeHandler) supplyExchangeHandler = std::make_unique<SupplyExchangeHandler>();
    if (!supplyExchangeHandler->ExchangeSupply(data)) {
        // The offers are priced in gems.
        GemPayment::ShowGemOffer(data.numGivenSupply);
        return;
    }
    if (OnExchangeSuccessful) OnExchangeSuccessful(data);
}

}  // namespace Kestrune
