#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Service.h"
#include "engine/i18n/NamedParameter.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Kestrune {

class DialogPanel;
class DynamicLocalizedUILabel;
class UIParent;

// Shows and hides the children of a container one after another by playing their alpha, position
// and scale tweens forward or in reverse. Staggering and final waits count real time, so the UI
// still moves while the game is paused; the deactivation of a single object after its reverse tween
// counts game time. Also runs the info toast, spawns dialogs and holds the scene's UI references.
class UIFramework : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    bool CanChangeGUI() const { return canChangeGUI_; }

    float tweenDuration = 0.25f;
    float popDelay = 0.05f;
    float popDelayHide = 0.05f;
    static constexpr float standardMoveInDelay = 0.25f;
    static constexpr double INFO_SHOW_SECONDS = 4.5;
    static constexpr double DIALOG_DESTROY_DELAY = 0.1;

    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::GameObject> ui3dRoot;
    engine::Ref<engine::Component> uiCamera3d;
    engine::Ref<engine::Component> uiCameraBackground;
    engine::Ref<engine::GameObject> uiRootBackground;
    // Prefab names of the dialog templates: dialog1 asks with two answers, dialog3 notifies.
    std::string dialog1;
    std::string dialog2;
    std::string dialog3;
    // The toast container; its first child's first child carries the text label.
    engine::Ref<engine::GameObject> info;
    bool canShowInfo = true;
    // The shared timed-action bar the habitat screen moves in and out.
    engine::Ref<engine::Component> timeDelay;

    // Walks over the direct children of a container.
    engine::RoutineHandle MoveInChildren(engine::GameObject* parent, float delay,
                                         const ObjectList& ignoreChildren = {});
    engine::RoutineHandle MoveOutChildren(engine::GameObject* parent,
                                          std::optional<ObjectList> ignoreChildren = std::nullopt);
    engine::RoutineHandle MoveOutChildrenNoDelay(engine::GameObject* parent,
                                                 std::optional<ObjectList> ignoreChildren = std::nullopt);
    void MoveInGroup(const std::vector<engine::GameObject*>& groups, float delay,
                     const ObjectList& ignoreChildren = {});
    void MoveOutGroup(const std::vector<engine::GameObject*>& groups,
                      const std::optional<ObjectList>& ignoreChildren = std::nullopt);

    // One object, at once.
    void MoveIn(engine::GameObject* object);
    void MoveOut(engine::GameObject* object);

    // Without tweens.
    static void ActivateChildren(engine::GameObject* parent, const ObjectList& ignoreChildren = {});
    static void DeactivateChildren(engine::GameObject* parent, const ObjectList& ignoreChildren = {});
    static void DeactivateGroup(const std::vector<engine::GameObject*>& groups);
    static void DeactivateUIParents(const std::vector<UIParent*>& parents);

    // The toast: dropped while one is showing.
    void ShowInfo(std::string_view infoTerm);
    void ShowInfo(const engine::i18n::NamedParameters& paramValues, std::string_view infoTerm);
    void ShowInfo(const engine::i18n::NamedParameter& paramValue, std::string_view infoTerm);
    void CloseInfo();

    // A copy of the template under uiRoot, filled but not shown; null when the template is missing.
    DialogPanel* SpawnDialog(std::string_view dialogTemplate, std::string_view headerTerm,
                             std::string_view bodyTerm, std::string_view mainImage,
                             std::string_view button1term, std::string_view button2term,
                             const std::optional<engine::i18n::NamedParameter>& headerParams = std::nullopt,
                             const std::optional<engine::i18n::NamedParameter>& bodyParams = std::nullopt);

    void DisableButtonForSeconds(engine::ui::Button* button, float disableTime);
    static void ToggleButtonActivity(engine::GameObject* buttonParent, bool active);

    // Whether a deactivation of the object is waiting (tests and the walks).
    bool HasPendingDeactivation(const engine::GameObject* object) const;
    // Whether a show or hide walk, or the deactivation of a folded object, is still under way: the
    // screen has not settled yet.
    bool WalksRunning() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine ShowChildren(engine::Ref<engine::GameObject> parent, float delayTime,
                                 ObjectList ignoreChildren);
    engine::Routine HideChildren(engine::Ref<engine::GameObject> parent, bool delayBetweenItems,
                                 std::optional<ObjectList> ignoreChildren);
    engine::Routine DeactivateAfter(engine::Ref<engine::GameObject> object, double seconds, std::uint64_t id);
    engine::Routine CloseInfoAfter(double seconds);
    engine::Routine EnableColliderAfter(engine::Ref<engine::Component> collider, double seconds);
    engine::RoutineHandle StartWalk(engine::Routine walk);

    bool Show(engine::GameObject& object, const ObjectList& ignoreChildren);
    bool Hide(engine::GameObject& object, const ObjectList* ignoreChildren);
    bool TweenShow(engine::GameObject& object);
    bool TweenHide(engine::GameObject& object);
    void CancelPendingDeactivation(const engine::GameObject& object);
    bool OpenInfo(const std::function<void(DynamicLocalizedUILabel&)>& setLabel);

    struct PendingDeactivation {
        std::uint64_t id = 0;
        engine::RoutineHandle routine;
    };

    bool canChangeGUI_ = true;
    std::unordered_map<const engine::GameObject*, PendingDeactivation> tweenRoutinesByUIObject;
    std::uint64_t nextDeactivationId_ = 1;
    std::vector<engine::RoutineHandle> walks_;
};

}  // namespace Kestrune
