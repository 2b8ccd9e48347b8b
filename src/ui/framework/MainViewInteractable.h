#pragma once

namespace Kestrune {

// A tap target of the main view: a world tap that hits an object carrying it calls OnInteraction.
class MainViewInteractable {
public:
    virtual ~MainViewInteractable() = default;
    virtual void OnInteraction() = 0;
};

}  // namespace Kestrune
