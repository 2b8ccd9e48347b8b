#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "tutorial/frames/ITutorialHub.h"
#include "tutorial/steps/IProcess.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "tutorial/steps/WaitingProcesses.h"

// The short forms the frames write their scripts in.
namespace Kestrune::frame_steps {

inline std::shared_ptr<IProcess> Action(std::function<void()> action) {
    return std::make_shared<PerformActionProcess>(std::move(action));
}
inline std::shared_ptr<IProcess> Wait(float seconds, engine::Component* runner) {
    return std::make_shared<WaitProcess>(seconds, runner);
}
inline std::shared_ptr<IProcess> WaitForTap(engine::Component* runner) {
    return std::make_shared<WaitForUserInputProcess>(runner);
}
inline std::shared_ptr<IProcess> ShowMessage(TutorialDialogue* dialogue, const TutorialDialogueData& data) {
    return std::make_shared<ShowDialogueProcess>(dialogue, data);
}
// Closes 0.25 s of real time later with a runner, at once without.
inline std::shared_ptr<IProcess> HideMessage(TutorialDialogue* dialogue,
                                             engine::Component* runner = nullptr) {
    return std::make_shared<HideDialogueProcess>(dialogue, runner);
}
inline std::shared_ptr<IProcess> ShowArrow(PointingArrow* arrow, const PointingArrowData& data) {
    return std::make_shared<ShowPointToUIProcess>(arrow, data);
}
inline std::shared_ptr<IProcess> HideArrow(PointingArrow* arrow, engine::Component* runner = nullptr) {
    return std::make_shared<HidePointToUIProcess>(arrow, runner);
}
// Glides over 1 s of real time with a runner, sets at once without.
inline std::shared_ptr<IProcess> Time(bool on, engine::Component* runner = nullptr) {
    return std::make_shared<ToggleTimeProcess>(on, runner);
}

// A waiting step on an event member of a scene object; an object gone by then is never heard.
template <class Step, class T, class E>
std::shared_ptr<Step> WaitOn(T* object, E T::*event) {
    engine::Ref<T> target = object;
    return std::make_shared<Step>([target, event](typename Step::Handler handler) {
        T* found = target.Get();
        if (!found) return engine::Connection();
        return (found->*event).Subscribe(std::move(handler));
    });
}

// A waiting step on an event the tutorial hub hands over.
template <class Step, class Pick>
std::shared_ptr<Step> WaitOnHub(Pick pick) {
    return std::make_shared<Step>(
        [pick](typename Step::Handler handler) { return pick(TutorialHub()).Subscribe(std::move(handler)); });
}

// The quest log narrowed to the quest of one kind: every other quest button off, its own on. Null,
// logged, when the log lists no quest of that kind (the frame then goes on without it).
inline engine::GameObject* FocusQuestOfKind(const char* frame, int questType) {
    ITutorialHub& hub = TutorialHub();
    engine::GameObject* quest = hub.ProgressQuestButton(questType);
    if (!quest) {
        engine::Log::Warning(std::string(frame) + ": the quest log lists no quest of kind " +
                             std::to_string(questType) + "; going on without it");
        return nullptr;
    }
    hub.ToggleQuestButtons(false);
    hub.ToggleQuestTypeButton(questType, true);
    return quest;
}

template <class B>
std::vector<B*> Pointers(const std::vector<engine::Ref<B>>& refs) {
    std::vector<B*> pointers;
    for (const auto& ref : refs) pointers.push_back(ref.Get());
    return pointers;
}

}  // namespace Kestrune::frame_steps
