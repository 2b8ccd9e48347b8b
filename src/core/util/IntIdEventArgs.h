#pragma once

namespace Kestrune {

// Event payload carrying one id.
class IntIdEventArgs {
public:
    explicit IntIdEventArgs(int id) : ID(id) {}
    virtual ~IntIdEventArgs() = default;

    int ID;
};

}  // namespace Kestrune
