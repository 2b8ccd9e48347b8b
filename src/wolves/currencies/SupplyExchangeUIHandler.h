#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "wolves/currencies/SupplyExchangeUIAndExchangeData.h"

namespace Kestrune {

class SupplyExchangeHandler;

// The exchange screen: binds each offer's widget to its offer, and on a press pays and hands the
// offer over, or, when the player is short of gems, opens the gem-pack offer for the price.
class SupplyExchangeUIHandler : public engine::Component {
public:
    SupplyExchangeUIHandler();
    ~SupplyExchangeUIHandler() override;

    std::vector<SupplyExchangeUIAndExchangeData> supplyExchangeUIAndExchangeDataList;

    std::function<void(const SupplyExchangeData&)> OnAttemptingExchange;
    std::function<void(const SupplyExchangeData&)> OnExchangeSuccessful;

    void AttemptExchange(const SupplyExchangeData& data);

    void OnCreate() override;

private:
    std::unique_ptr<SupplyExchangeHandler> supplyExchangeHandler;
};

}  // namespace Kestrune
