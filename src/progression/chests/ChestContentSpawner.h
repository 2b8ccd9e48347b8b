#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Service.h"
#include "wolves/roster/ChestType.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class ChestContentPopup;
class PlainTransitionController;

// Shows what a chest of a kind may hold, rolled for the player's level, in a new viewer popup.
class ChestContentSpawner : public engine::Component {
public:
    static constexpr double FADE_OUT_DELAY = 1.0;

    engine::Ref<engine::GameObject> shopCamera;
    std::string chestContentPopupTemplate;
    engine::Ref<ChestContentPopup> chestContentPopup;
    engine::Ref<PlainTransitionController> plainTransController;
    // The popup's parent; left unset, the UI root.
    engine::Ref<engine::GameObject> popupParent;

    // The new popup at once (callers subscribe to its OnClosed); its pages come once the transition
    // has covered the screen. None (logged) when the kind has no asset or the template is missing.
    ChestContentPopup* ShowContentsOfChest(ChestType type);
    void SetUpChestPopup(ChestType type, ChestContentPopup& popup);
    void DeactivateTransition();

    void OnDestroy() override;

private:
    engine::Routine FadeOutAfterDelay();
};

}  // namespace Kestrune
