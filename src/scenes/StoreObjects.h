#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class LoyaltyPointsUIParent;

// The main scene's store as the editor lays it out: the store service with its messages, the gem-pack
// table with the test-group setter, the products it sells, and the VIP controller with its icon under
// `mainScreen`.
void BuildStoreServices(engine::GameObject* mainScreen, LoyaltyPointsUIParent* loyalty);

}  // namespace Kestrune
