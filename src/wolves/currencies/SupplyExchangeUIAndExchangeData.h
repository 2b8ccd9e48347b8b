#pragma once

#include "engine/Object.h"
#include "wolves/currencies/SupplyExchangeData.h"
#include "wolves/currencies/SupplyExchangeUI.h"

namespace Kestrune {

// One entry of the exchange screen's list: an offer's widget and its offer.
struct SupplyExchangeUIAndExchangeData {
    SupplyExchangeUIAndExchangeData(SupplyExchangeUI* ui, const SupplyExchangeData& data)
        : supplyExchangeUI(ui), exchangeData(data) {}

    engine::Ref<SupplyExchangeUI> supplyExchangeUI;
    SupplyExchangeData exchangeData;
};

}  // namespace Kestrune
