#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/UIView.h"

namespace Kestrune {

class HabitatCamera;
class HabitatController;
class HabitatUI;

// The Habitat screen: the row of habitats under the habitat camera, with the panels HabitatUI drives.
class HabitatView : public UIView {
public:
    engine::Ref<HabitatUI> habitatUI;
    engine::Ref<HabitatController> habitatController;
    engine::Ref<HabitatCamera> habitatCamera;

    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;
    // A popup over the screen (the sell dialog, the cub popup) folds its groups only: the panels and
    // the camera stay as the popup's owner left them.
    void HideViewFromPopup(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                           const Objects& objectsToShowToIgnore) override;

private:
    engine::Connection habitatChanged;
};

}  // namespace Kestrune
