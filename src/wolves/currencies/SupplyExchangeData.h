#pragma once

namespace Kestrune {

class Supply;

// One exchange offer: pay numGivenSupply of givenSupply, receive numRecievedSupply of recievedSupply.
// The supplies are the shared supply assets, which outlive every offer.
struct SupplyExchangeData {
    SupplyExchangeData(Supply& given, int numGiven, Supply& received, int numReceived)
        : givenSupply(&given),
          numGivenSupply(numGiven),
          recievedSupply(&received),
          numRecievedSupply(numReceived) {}

    Supply* givenSupply;
    int numGivenSupply;
    Supply* recievedSupply;
    int numRecievedSupply;
};

}  // namespace Kestrune
