#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIView;

// The Habitat screen under the screens container: its panels and wolf row, and the world part it
// drives (the 60 habitat slots, the habitat camera, the habitat controller and the feeder). The
// controller and the habitat side of the hub go on the hub's object when the scene has one.
UIView* BuildHabitatScreen(engine::GameObject* screens);

// The habitat templates (one per level), the end object, the food, the wolf button and the cub popup.
void RegisterHabitatTemplates();

}  // namespace Kestrune
