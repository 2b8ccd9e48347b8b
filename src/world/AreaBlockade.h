#pragma once

#include "engine/Component.h"

namespace Kestrune {

// A barrier across the way into a territory: while its object is active the navigation blockade of
// the same name stays closed, so no wolf walks through.
class AreaBlockade : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetClosed(bool closed);
};

}  // namespace Kestrune
