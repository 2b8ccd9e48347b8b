#pragma once

#include <string>
#include <vector>

#include "qte/QuickTimeWithWait.h"

namespace Kestrune::QTE {

// An authored list of quick-time events, played in order (a hunt) or drawn from (a blow).
class QTEList {
public:
    virtual ~QTEList() = default;

    std::string name;
    std::vector<QuickTimeWithWait> listInOrder;
};

}  // namespace Kestrune::QTE
