/*
 * Holds the player on the feeding screen until one particular wolf becomes an adult. StartFrame
 * attaches a click handler and a view subscription at once and queues the rest, from the camera
 * snap through the feeding to a closing pause. EndFrame detaches both and clears message and
 * arrow, so the handlers do not outlast the frame. ForceEnd additionally gives back camera
 * dragging and character selection.
 */
#include "tutorial/frames/FeedWolfFrame.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatUI.h"
#include "habitats/SkillTransformationView.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIParent.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

using namespace frame_steps;

namespace {
// Add and Remove must use the same key for the handler to be found again, so both get it from
// here. The frame's address keeps the keys of two frames apart.
engine::ui::ActionKey ThrobKey(const FeedWolfFrame* frame) {
    return {frame, "throbHandler"};
}
}  // namespace

// Looked up on each call and not stored. Null when the group is gone or holds no button, so
// callers have to check.
engine::ui::Button* FeedWolfFrame::FeedButton() const {
    UIParent* parent = feedButtonParent.Get();
    return parent ? parent->Owner().GetComponentInChildren<engine::ui::Button>(true) : nullptr;
}

void FeedWolfFrame::ToggleOffHabCam() {
    if (HabitatCamera* camera = habCamera.Get()) camera->ToggleDragMovement(false);
}

void FeedWolfFrame::StartFrame() {
    if (HabitatUI* screen = habUI.Get()) screen->ToggleCharacterSelection(false);
    if (engine::ui::Button* feed = FeedButton()) {
        engine::Ref<PointingArrow> pointer = arrow;
        // The first click on the feed button stops the arrow's throbbing. The handler holds a
        // reference to the arrow and not to the frame.
        feed->onClick.Add(ThrobKey(this), [pointer] {
            if (auto* a = pointer.Get()) a->Throb(false);
        });
        throbAttached_ = true;
    }
    TutorialHub().SetDisableQuestNotification(true);
    // Turns dragging off again whenever the transformation view hides, for as long as the frame
    // runs. The handler captures this, so EndFrame has to disconnect it.
    if (SkillTransformationView* view = skillTransView.Get())
        toggleOffHabCam_ = view->OnViewHide.Subscribe([this] { ToggleOffHabCam(); });

    engine::Ref<HabitatCamera> camera = habCamera;
    engine::Ref<CurrencyUIManager> currencies = currencyUIManager;
    std::vector<UIParent*> stats;
    for (auto& group : statParents) stats.push_back(group.Get());
    // Dragging is switched off only after the camera has snapped into place, so this wait stays
    // ahead of the action below.
    frameProcesses.push_back(std::make_shared<WaitForHabitatCameraSnapProcess>(habCamera.Get()));
    frameProcesses.push_back(Action([camera] {
        if (auto* c = camera.Get()) c->ToggleDragMovement(false);
    }));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(feedButtonParent.Get(), true));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(stats, true));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(Wait(0.5f, this));
    frameProcesses.push_back(Action([currencies] {
        if (auto* c = currencies.Get()) c->ActivateButtonsClickability(false);
    }));
    const CharEntityID wolf = charEntityID;
    // The wolf is looked up when the step subscribes and not while the queue is built; only its ID
    // is captured. If no character has that ID there is no event to listen to, and the connection
    // returned is empty.
    frameProcesses.push_back(std::make_shared<WaitForActionProcess>([wolf](WaitForActionProcess::Handler h) {
        std::shared_ptr<CharacterEntity> fed = CharacterManager::Instance().GetCharacter(wolf);
        if (!fed) return engine::Connection();
        return fed->OnCharacterChangeToAdult.Subscribe(std::move(h));
    }));
    frameProcesses.push_back(std::make_shared<ToggleUIParentProcess>(feedButtonParent.Get(), false));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    frameProcesses.push_back(HideArrow(arrow.Get()));
    frameProcesses.push_back(Wait(AFTER_ADULT, this));
    TutorialEventFrame::StartFrame();
}

void FeedWolfFrame::EndFrame(bool fallback) {
    // The flag limits removal to a handler that was really attached, and clearing it keeps a
    // repeated call from removing again.
    if (throbAttached_) {
        if (engine::ui::Button* feed = FeedButton()) feed->onClick.Remove(ThrobKey(this));
        throbAttached_ = false;
    }
    toggleOffHabCam_.Disconnect();
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    TutorialEventFrame::EndFrame(fallback);
}

// Dragging and selection are given back only on this path: no queued step and nothing in EndFrame
// turns them on, so after a normal end they are still off.
void FeedWolfFrame::ForceEnd() {
    if (HabitatCamera* camera = habCamera.Get()) camera->ToggleDragMovement(true);
    if (HabitatUI* screen = habUI.Get()) screen->ToggleCharacterSelection(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
