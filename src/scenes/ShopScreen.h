#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIView;

// The Shop screen: one page per wolf category, each a grid the wolf shop fills with a panel per kind.
UIView* BuildShopScreen(engine::GameObject* screens);

}  // namespace Kestrune
