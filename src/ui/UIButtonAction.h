#pragma once

namespace Kestrune {

// What a generic button asks the main-scene UI manager to do. Routed by this id rather than by the
// button's caption, which changes with the language.
enum class UIButtonAction {
    None = 0,
    BuyHabitat = 1,
};

}  // namespace Kestrune
