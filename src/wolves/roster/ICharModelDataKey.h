#pragma once

#include "abilities/Personality.h"

namespace Kestrune {

// What a wolf body is built from: which kind, at which level, with which personality.
class ICharModelDataKey {
public:
    virtual ~ICharModelDataKey() = default;
    virtual int CharID() const = 0;
    virtual int Level() const = 0;
    virtual Kestrune::Personality Personality() const = 0;
};

}  // namespace Kestrune
