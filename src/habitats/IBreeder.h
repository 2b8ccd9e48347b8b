#pragma once

namespace Kestrune {

// The action of the predicted-child panel's button (breed, or evolve).
class IBreeder {
public:
    virtual ~IBreeder() = default;
    virtual void Breed() = 0;
};

}  // namespace Kestrune
