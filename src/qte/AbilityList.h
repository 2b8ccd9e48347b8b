#pragma once

#include <string>

#include "qte/QTEList.h"

namespace Kestrune::QTE {

// The list a quick-time ability draws its events from. The ability is named as its kind's member
// name ("ClawAttack"), since the ability kinds live in a layer above this one.
class AbilityList : public QTEList {
public:
    std::string abilityToUseOn;
};

}  // namespace Kestrune::QTE
