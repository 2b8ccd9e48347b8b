#pragma once

#include <vector>

namespace Kestrune {

// Event payload carrying an array of ids.
class IntIdArrayEventArgs {
public:
    explicit IntIdArrayEventArgs(std::vector<int> id) : ID(std::move(id)) {}
    virtual ~IntIdArrayEventArgs() = default;

    std::vector<int> ID;
};

}  // namespace Kestrune
