/*
 * Animates UI containers by running one coroutine, a walk, per container over its direct children.
 * A show walk activates each child and plays its tweens forward; a hide walk plays them in reverse
 * and schedules the child's deactivation. Those scheduled deactivations are kept per object in
 * tweenRoutinesByUIObject, so a later show or hide of the same object can cancel the earlier one.
 * The info toast is built on the same walks, while dialogs are only created and filled here, for
 * the caller to move in.
 */
#include "ui/framework/UIFramework.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UISounds.h"
#include "ui/ports/ISpawnedPanel.h"
#include "ui/widgets/ButtonChecks.h"
#include "ui/widgets/DigDeeper.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

bool Contains(const UIFramework::ObjectList& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& ref) { return ref.Get() == object; });
}

// Objects whose ButtonChecks has disableButton set stay out of show walks; hide walks don't ask,
// so they can still be folded away.
bool ShowBlocked(const engine::GameObject& object) {
    auto* checks = object.GetComponent<ButtonChecks>();
    return checks && checks->disableButton;
}

// The walks take the children as they are when they reach them; a child destroyed meanwhile is
// passed over.
std::vector<engine::Ref<engine::GameObject>> ChildrenOf(engine::GameObject& parent) {
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : parent.transform.Children()) children.emplace_back(&child->Owner());
    return children;
}

template <class Tween>
bool PlayTween(engine::GameObject& object, float duration, bool forward) {
    auto* tween = object.GetComponent<Tween>();
    if (!tween) return false;
    tween->duration = duration;
    tween->Play(forward);
    return true;
}

bool PlayTweens(engine::GameObject& object, float duration, bool forward) {
    bool played = PlayTween<engine::ui::TweenAlpha>(object, duration, forward);
    // Uses |= rather than ||, which would stop at the first tween found and leave the others
    // unplayed.
    played |= PlayTween<engine::ui::TweenPosition>(object, duration, forward);
    played |= PlayTween<engine::ui::TweenScale>(object, duration, forward);
    return played;
}

}  // namespace

void UIFramework::OnCreate() {
    tweenDuration = 0.25f;
    popDelay = 0.05f;
    popDelayHide = 0.05f;
    canChangeGUI_ = true;
}

void UIFramework::OnDestroy() {
    engine::Service<UIFramework>::Unregister(this);
}

engine::RoutineHandle UIFramework::MoveInChildren(engine::GameObject* parent, float delay,
                                                  const ObjectList& ignoreChildren) {
    return StartWalk(ShowChildren(parent, delay, ignoreChildren));
}

engine::RoutineHandle UIFramework::MoveOutChildren(engine::GameObject* parent,
                                                   std::optional<ObjectList> ignoreChildren) {
    return StartWalk(HideChildren(parent, true, std::move(ignoreChildren)));
}

engine::RoutineHandle UIFramework::MoveOutChildrenNoDelay(engine::GameObject* parent,
                                                          std::optional<ObjectList> ignoreChildren) {
    return StartWalk(HideChildren(parent, false, std::move(ignoreChildren)));
}

engine::RoutineHandle UIFramework::StartWalk(engine::Routine walk) {
    // Drops the handles of finished walks, so the list doesn't grow with each call.
    std::erase_if(walks_, [](const engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    engine::RoutineHandle handle = StartRoutine(std::move(walk));
    walks_.push_back(handle);
    return handle;
}

void UIFramework::MoveInGroup(const std::vector<engine::GameObject*>& groups, float delay,
                              const ObjectList& ignoreChildren) {
    // Each group gets its own walk and all wait the same delay, so the groups appear side by side,
    // not one after another.
    for (auto* group : groups) MoveInChildren(group, delay, ignoreChildren);
}

void UIFramework::MoveOutGroup(const std::vector<engine::GameObject*>& groups,
                               const std::optional<ObjectList>& ignoreChildren) {
    for (auto* group : groups) MoveOutChildren(group, ignoreChildren);
}

void UIFramework::MoveIn(engine::GameObject* object) {
    if (object) Show(*object, {});
}

void UIFramework::MoveOut(engine::GameObject* object) {
    if (object) Hide(*object, nullptr);
}

void UIFramework::ActivateChildren(engine::GameObject* parent, const ObjectList& ignoreChildren) {
    if (!parent) return;
    for (auto& child : ChildrenOf(*parent))
        if (child && !Contains(ignoreChildren, child.Get())) child->SetActive(true);
}

// Static and immediate, so setup code can call it without a UIFramework instance. A null container
// is accepted, which callers with optional containers rely on.
void UIFramework::DeactivateChildren(engine::GameObject* parent, const ObjectList& ignoreChildren) {
    if (!parent) return;
    for (auto& child : ChildrenOf(*parent))
        if (child && !Contains(ignoreChildren, child.Get())) child->SetActive(false);
}

void UIFramework::DeactivateGroup(const std::vector<engine::GameObject*>& groups) {
    for (auto* group : groups) DeactivateChildren(group);
}

void UIFramework::DeactivateUIParents(const std::vector<UIParent*>& parents) {
    for (auto* parent : parents)
        if (parent) DeactivateChildren(&parent->Owner());
}

engine::Routine UIFramework::ShowChildren(engine::Ref<engine::GameObject> parent, float delayTime,
                                          ObjectList ignoreChildren) {
    canChangeGUI_ = false;
    co_await engine::WaitRealSeconds(delayTime);
    // The container may have been destroyed during the wait. The flag is restored on this exit
    // too, or CanChangeGUI would stay false after the walk is gone.
    if (!parent) {
        canChangeGUI_ = true;
        co_return;
    }
    for (auto& childRef : ChildrenOf(*parent)) {
        engine::GameObject* child = childRef.Get();
        if (!child || ShowBlocked(*child)) continue;
        auto* group = child->GetComponent<UIParent>();
        if (Contains(ignoreChildren, child) || (group && !group->CanShow())) continue;
        // Such a child is a container itself: its children get a separate walk with the standard
        // delay, which this walk doesn't wait for.
        if (child->GetComponent<DigDeeper>()) {
            child->SetActive(true);
            MoveInChildren(child, standardMoveInDelay, ignoreChildren);
        }
        // The flag is set here by the walk, so a group already showing isn't told to show its
        // children a second time.
        if (group && !group->Showing()) {
            group->ShowChildren();
            group->SetShowing(true);
        }
        // Children without tweens cost no delay, so they appear together with the next child.
        if (Show(*child, ignoreChildren)) {
            co_await engine::WaitRealSeconds(popDelay);
            if (!parent) {
                canChangeGUI_ = true;
                co_return;
            }
        }
    }
    canChangeGUI_ = true;
}

bool UIFramework::Show(engine::GameObject& object, const ObjectList& ignoreChildren) {
    if (Contains(ignoreChildren, &object) || ShowBlocked(object)) return false;
    // Undoes the hide walk, which switches colliders off; without this a reshown button would not
    // react.
    if (auto* collider = object.GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(true);
    object.SetActive(true);
    return TweenShow(object);
}

bool UIFramework::TweenShow(engine::GameObject& object) {
    const bool played = PlayTweens(object, tweenDuration, true);
    // A hide may still have its deactivation waiting. For an object hidden at 0 s and shown again
    // at 0.1 s, it would fire at 0.25 s and switch the object off in the middle of its show.
    CancelPendingDeactivation(object);
    return played;
}

// No ignore list means a full hide, which ends by deactivating all children. A list, even an empty
// one, means a partial hide, which skips that final wait and sweep.
engine::Routine UIFramework::HideChildren(engine::Ref<engine::GameObject> parent, bool delayBetweenItems,
                                          std::optional<ObjectList> ignoreChildren) {
    canChangeGUI_ = false;
    int count = 0;
    if (parent) {
        for (auto& childRef : ChildrenOf(*parent)) {
            engine::GameObject* child = childRef.Get();
            if (!child) continue;
            // Switched off before the tween starts, so a child can't be pressed while it folds
            // away.
            if (auto* collider = child->GetComponent<engine::ui::BoxCollider>()) collider->SetEnabled(false);
            // The nested walk gets no ignore list, so it is a full, staggered hide whatever this
            // walk was asked for.
            if (child->GetComponent<DigDeeper>()) MoveOutChildren(child);
            if (auto* group = child->GetComponent<UIParent>(); group && group->Showing()) {
                group->HideChildren();
                group->SetShowing(false);
            }
            if (Hide(*child, ignoreChildren ? &*ignoreChildren : nullptr) && delayBetweenItems) {
                co_await engine::WaitRealSeconds(popDelayHide);
                ++count;
            }
        }
    }
    if (!ignoreChildren) {
        // Three tweened children have already taken 3 × 0.05 = 0.15 s in the loop; this waits
        // another 0.25 + 0.15 = 0.40 s, ending at about 0.55 s. The last reverse tween, started at
        // 0.10 s, is over by 0.35 s. Without the stagger count stays 0 and the wait is 0.25 s.
        co_await engine::WaitRealSeconds(tweenDuration + popDelayHide * count);
        // Leaves every child inactive once a full hide is over, children without tweens included.
        if (parent) DeactivateChildren(parent.Get());
    }
    if (parent) {
        // A container with an ISpawnedPanel component is used once and destroyed after its hide;
        // others stay for the next show.
        const bool spawned = std::any_of(parent->Components().begin(), parent->Components().end(),
                                         [](const auto& c) { return dynamic_cast<ISpawnedPanel*>(c.get()); });
        if (spawned) engine::Destroy(parent.Get(), DIALOG_DESTROY_DELAY);
    }
    canChangeGUI_ = true;
}

bool UIFramework::Hide(engine::GameObject& object, const ObjectList* ignoreChildren) {
    // An inactive object has nothing to fold; returning false also spares the walk a stagger delay
    // for it.
    if (!object.ActiveInHierarchy() || (ignoreChildren && Contains(*ignoreChildren, &object))) return false;
    return TweenHide(object);
}

// The deactivation is scheduled even if no tween played. A second hide restarts the clock: hidden
// at 0 s and again at 0.1 s, the object goes inactive at 0.35 s.
bool UIFramework::TweenHide(engine::GameObject& object) {
    const bool played = PlayTweens(object, tweenDuration, false);
    CancelPendingDeactivation(object);
    const std::uint64_t id = nextDeactivationId_++;
    // Recorded before the routine starts, so its end can tell whether it is still the current one.
    auto& pending = tweenRoutinesByUIObject[&object];
    pending.id = id;
    pending.routine = StartRoutine(DeactivateAfter(&object, tweenDuration, id));
    return played;
}

engine::Routine UIFramework::DeactivateAfter(engine::Ref<engine::GameObject> object, double seconds,
                                             std::uint64_t id) {
    // Kept for the lookup only and not dereferenced: the Ref may be empty after the wait, but the
    // entry must still be found.
    const engine::GameObject* key = object.Get();
    co_await engine::WaitSeconds(seconds);
    if (object) object->SetActive(false);
    // The entry may belong to a newer hide by now. If this routine has id 7 and the entry holds 8,
    // it is left for routine 8 to remove.
    if (auto it = tweenRoutinesByUIObject.find(key);
        it != tweenRoutinesByUIObject.end() && it->second.id == id)
        tweenRoutinesByUIObject.erase(it);
}

void UIFramework::CancelPendingDeactivation(const engine::GameObject& object) {
    auto it = tweenRoutinesByUIObject.find(&object);
    if (it == tweenRoutinesByUIObject.end()) return;
    // Copied out first, because erasing the entry destroys the handle stored in it.
    auto routine = it->second.routine;
    tweenRoutinesByUIObject.erase(it);
    StopRoutine(routine);
}

bool UIFramework::HasPendingDeactivation(const engine::GameObject* object) const {
    auto it = tweenRoutinesByUIObject.find(object);
    return it != tweenRoutinesByUIObject.end() && it->second.routine.IsRunning();
}

// Pending deactivations count game time, so this can stay true for as long as the game is paused,
// even when the walks are over.
bool UIFramework::WalksRunning() const {
    for (const auto& walk : walks_)
        if (walk.IsRunning()) return true;
    for (const auto& [object, pending] : tweenRoutinesByUIObject)
        if (pending.routine.IsRunning()) return true;
    return false;
}

// Shared by the ShowInfo overloads, which differ only in how they fill the label. False means that
// no toast was opened.
bool UIFramework::OpenInfo(const std::function<void(DynamicLocalizedUILabel&)>& setLabel) {
    if (!canShowInfo) return false;
    if (!info) {
        engine::Log::Warning("UIFramework: no toast container to show the info in");
        return false;
    }
    DynamicLocalizedUILabel* label = nullptr;
    auto& children = info->transform.Children();
    if (!children.empty() && !children.front()->Children().empty())
        label = children.front()->Children().front()->Owner().GetComponent<DynamicLocalizedUILabel>();
    if (!label) {
        engine::Log::Warning(
            "UIFramework: the toast container has no label at its first child's first child");
        return false;
    }
    setLabel(*label);
    // Cleared only after the checks above have passed, since CloseInfo is what sets it again; an
    // early return must not leave it false.
    canShowInfo = false;
    MoveInChildren(info.Get(), standardMoveInDelay);
    UISounds::PlayShowInfo();
    // The 4.5 s run from this call and include the 0.25 s move-in delay, so the toast starts
    // closing about 4.25 s after its first child appears.
    StartRoutine(CloseInfoAfter(INFO_SHOW_SECONDS));
    return true;
}

void UIFramework::ShowInfo(std::string_view infoTerm) {
    // Capturing by reference is fine, as OpenInfo calls the lambda before it returns.
    OpenInfo([&](DynamicLocalizedUILabel& label) { label.SetTextFromTerm(infoTerm); });
}

void UIFramework::ShowInfo(const engine::i18n::NamedParameters& paramValues, std::string_view infoTerm) {
    OpenInfo([&](DynamicLocalizedUILabel& label) { label.SetTextFromTerm(paramValues, infoTerm); });
}

void UIFramework::ShowInfo(const engine::i18n::NamedParameter& paramValue, std::string_view infoTerm) {
    OpenInfo([&](DynamicLocalizedUILabel& label) { label.SetTextFromTerm(paramValue, infoTerm); });
}

engine::Routine UIFramework::CloseInfoAfter(double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    CloseInfo();
}

void UIFramework::CloseInfo() {
    // The fold runs on in its own walk while the next toast is already allowed; the flag is
    // restored even if the container is gone.
    if (info) MoveOutChildren(info.Get());
    canShowInfo = true;
}

DialogPanel* UIFramework::SpawnDialog(std::string_view dialogTemplate, std::string_view headerTerm,
                                      std::string_view bodyTerm, std::string_view mainImage,
                                      std::string_view button1term, std::string_view button2term,
                                      const std::optional<engine::i18n::NamedParameter>& headerParams,
                                      const std::optional<engine::i18n::NamedParameter>& bodyParams) {
    engine::GameObject* object = engine::Prefabs::Instantiate(dialogTemplate, uiRoot.Get());
    if (!object) return nullptr;
    auto* panel = object->GetComponent<DialogPanel>();
    if (!panel) {
        engine::Log::Error("UIFramework: dialog template " + std::string(dialogTemplate) +
                           " has no DialogPanel");
        // Removes the copy, which would otherwise stay under uiRoot with nobody holding it.
        engine::Destroy(object);
        return nullptr;
    }
    auto fill = [](DynamicLocalizedUILabel* label, std::string_view term,
                   const std::optional<engine::i18n::NamedParameter>& params) {
        if (!label) return;
        if (params)
            label->SetTextFromTerm(*params, term);
        else
            label->SetTextFromTerm(term);
    };
    fill(panel->header.Get(), headerTerm, headerParams);
    fill(panel->body.Get(), bodyTerm, bodyParams);
    if (panel->image) panel->image->spriteName = std::string(mainImage);
    panel->SetButton1Text(button1term);
    panel->SetButton2Text(button2term);
    return panel;
}

// Blocks presses through the collider and leaves the button's own enabled state alone; a button
// without a collider is not affected. The time is game time, so a pause prolongs it.
void UIFramework::DisableButtonForSeconds(engine::ui::Button* button, float disableTime) {
    if (!button) return;
    auto* collider = button->Owner().GetComponent<engine::ui::BoxCollider>();
    if (!collider) return;
    collider->SetEnabled(false);
    StartRoutine(EnableColliderAfter(collider, disableTime));
}

engine::Routine UIFramework::EnableColliderAfter(engine::Ref<engine::Component> collider, double seconds) {
    co_await engine::WaitSeconds(seconds);
    // The button may have been destroyed during the wait, which leaves the Ref empty.
    if (collider) collider->SetEnabled(true);
}

// Sets the buttons' enabled state, unlike DisableButtonForSeconds, and nothing turns it back by
// itself.
void UIFramework::ToggleButtonActivity(engine::GameObject* buttonParent, bool active) {
    if (!buttonParent) return;
    for (auto* button : buttonParent->GetComponentsInChildren<engine::ui::Button>())
        button->SetIsEnabled(active);
}

}  // namespace Kestrune
