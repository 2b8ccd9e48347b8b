#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class TransformationManager;

// A cinematic screen: showing it starts a copy of its cinematic template on the subject set up
// before; leaving it stops a cinematic still running and puts the subject back.
class TransformationView : public UIView {
public:
    std::string transformationTemplate;  // prefab whose root carries the manager
    ViewNames returnView = ViewNames::Habitat;
    engine::Ref<engine::GameObject> returnCamera;
    engine::Ref<engine::GameObject> transformationObject;
    bool displayFinalEffect = true;
    engine::Ref<engine::ui::Label> stepLabel;

    void SetUp(engine::GameObject* subject, ViewNames returnTo, engine::GameObject* camera,
               bool displayFinal);
    TransformationManager* RunningManager() const { return transformationManager.Get(); }

    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;

protected:
    engine::Ref<TransformationManager> transformationManager;
};

}  // namespace Kestrune
