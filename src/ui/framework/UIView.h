#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIParent;

// One main-scene screen: panel groups, an optional camera and scene objects it turns off or on
// while it shows. Exactly one screen is current; the main-scene UI manager switches them.
class UIView : public engine::Component {
public:
    using Parents = std::vector<engine::Ref<UIParent>>;
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    Parents uiParents;
    bool shownFromPopup = false;
    // Switched with SetEnabled; the screen's own camera, or none.
    engine::Ref<engine::Component> viewCamera;
    Objects sceneObjectsToHide;
    Objects sceneObjectsToShow;

    engine::Event<UIView> OnViewShown;
    engine::Event<UIView> OnViewHide;

    bool Showing() const { return showing_; }

    void OnCreate() override;
    virtual void ShowView();
    virtual void HideView(UIView* newView);
    virtual void ShowViewFromPopup(const std::vector<UIParent*>& parentsShownWithPopup);
    virtual void HideViewFromPopup(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                                   const Objects& objectsToShowToIgnore);
    virtual void ShowCamera(bool show);
    virtual void ShowUIParents();
    virtual void Show();
    virtual void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
                      const Objects& objectsToShowToIgnore = {});

    void HideParents(const Parents& parentsToIgnore);
    static void ShowSceneObjects(const Objects& objects, bool show, const Objects& objectsToIgnore);

protected:
    bool showing_ = false;
};

}  // namespace Kestrune
