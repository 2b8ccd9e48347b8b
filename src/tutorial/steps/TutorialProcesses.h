#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/steps/IProcess.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace Kestrune {

class PointingArrow;
class TutorialDialogue;
class UIParent;

// What a frame keeps per message of the speech panel.
struct TutorialDialogueData {
    std::string titleTerm;
    std::string bodyTerm;
    int anchorIndex = 0;
};

// Where the arrow points: at the target, along `pointDir`, `disFromTarget` short of it.
struct PointingArrowData {
    engine::Ref<engine::GameObject> target;
    engine::Vector3 pointDir{0, -1, 0};
    float disFromTarget = 0;
    float perpendicularOffset = 0;
};

class ShowDialogueProcess : public IProcess {
public:
    ShowDialogueProcess(TutorialDialogue* dialogue, const TutorialDialogueData& data);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<TutorialDialogue> dialogue_;
    TutorialDialogueData data_;
};

// Finishes at once, or 0.25 s of real time later when given a runner.
class HideDialogueProcess : public IProcess {
public:
    static constexpr float DELAY = 0.25f;
    HideDialogueProcess(TutorialDialogue* dialogue, engine::Component* runner = nullptr);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<TutorialDialogue> dialogue_;
    engine::Ref<engine::Component> runner_;
    engine::RoutineHandle delay_;
};

class ShowPointToUIProcess : public IProcess {
public:
    ShowPointToUIProcess(PointingArrow* arrow, const PointingArrowData& data);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<PointingArrow> arrow_;
    PointingArrowData data_;
};

// Finishes at once, or 0.5 s of real time later when given a runner.
class HidePointToUIProcess : public IProcess {
public:
    static constexpr float DELAY = 0.5f;
    HidePointToUIProcess(PointingArrow* arrow, engine::Component* runner = nullptr);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<PointingArrow> arrow_;
    engine::Ref<engine::Component> runner_;
    engine::RoutineHandle delay_;
};

// Runs its action at most once.
class PerformActionProcess : public IProcess {
public:
    explicit PerformActionProcess(std::function<void()> action);
    void Play() override;
    void ForceFinish() override;

private:
    std::function<void()> action_;
};

class ToggleArrowHoverProcess : public IProcess {
public:
    ToggleArrowHoverProcess(PointingArrow* arrow, const PointingArrowData& data, bool toggle);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<PointingArrow> arrow_;
    PointingArrowData data_;
    bool toggle_;
};

// A disabled button ignores taps (and the front end does not list it).
class ToggleButtonProcess : public IProcess {
public:
    ToggleButtonProcess(engine::ui::Button* button, bool toggle);
    ToggleButtonProcess(const std::vector<engine::ui::Button*>& buttons, bool toggle);
    void Play() override;
    void ForceFinish() override {}

private:
    std::vector<engine::Ref<engine::ui::Button>> buttons_;
    bool toggle_;
};

// Sets CanShow first, so a group switched off stays hidden when its parent shows.
class ToggleUIParentProcess : public IProcess {
public:
    ToggleUIParentProcess(UIParent* group, bool toggle);
    ToggleUIParentProcess(const std::vector<UIParent*>& groups, bool toggle);
    void Play() override;
    void ForceFinish() override {}

private:
    std::vector<engine::Ref<UIParent>> groups_;
    bool toggle_;
};

// Glides the game's time scale to 1 or 0 over 1 s of real time (at once without a runner). A skip
// always leaves normal speed.
class ToggleTimeProcess : public IProcess {
public:
    static constexpr float GLIDE_TIME = 1.0f;
    ToggleTimeProcess(bool toggle, engine::Component* runner);
    void Play() override;
    void ForceFinish() override;

private:
    bool toggle_;
    engine::Ref<engine::Component> runner_;
    engine::RoutineHandle glide_;
};

// Waits in game time: stands still while the time scale is 0.
class WaitProcess : public IProcess {
public:
    WaitProcess(float seconds, engine::Component* runner);
    void Play() override;
    void ForceFinish() override;

private:
    float seconds_;
    engine::Ref<engine::Component> runner_;
    engine::RoutineHandle wait_;
};

// Finishes on the first frame whose pointer went down, the current one included.
class WaitForUserInputProcess : public IProcess {
public:
    explicit WaitForUserInputProcess(engine::Component* runner);
    void Play() override;
    void ForceFinish() override;

private:
    engine::Ref<engine::Component> runner_;
    engine::RoutineHandle watch_;
};

}  // namespace Kestrune
