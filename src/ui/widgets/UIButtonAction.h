#pragma once

namespace Kestrune {

// What a generic button asks the main-scene UI manager to do. Routed by this id rather than by the
// button's caption, which changes with the language.
enum class UIButtonAction {
    None = 0,
    BuyHabitat = 1,
    CloseDialog = 2,
    SkipDelay = 3,
    // The scene loader's choice of the main room, in any scene.
    ChooseMainRoom = 4,
    // A claim button: locked for a second after each press, so one press claims once.
    Claim = 5,
};

}  // namespace Kestrune
