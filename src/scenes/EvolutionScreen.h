#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIView;

// The EvolutionView screen: two pickers of wolves at their cap, the evolve panel, the evolved wolf's
// details, and the stage with the evolution controller, the evolver and the orb.
UIView* BuildEvolutionScreen(engine::GameObject* screens);

}  // namespace Kestrune
