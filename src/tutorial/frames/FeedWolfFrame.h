/*
 * Declares the state of a feeding lesson: the dialogue, the arrow, the wolf's ID, the interface
 * parts and the camera it works with. Scene objects are held through Ref and named by forward
 * declarations, while events, dialogue data and the wolf's ID are held by value and need their
 * full headers. A source file that calls into one of the forward-declared types must therefore
 * include that type's header itself.
 */
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "wolves/roster/CharEntityID.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class CurrencyUIManager;
class HabitatCamera;
class HabitatUI;
class PointingArrow;
class SkillTransformationView;
class TutorialDialogue;
class UIParent;

// Has the player feed one given wolf until it becomes an adult; every tap on the feed button makes
// the arrow throb once.
class FeedWolfFrame : public TutorialEventFrame {
public:
    static constexpr float AFTER_ADULT = 3.0f;

    engine::Ref<TutorialDialogue> tutorialDialogue;
    TutorialDialogueData dialogueData;
    engine::Ref<PointingArrow> arrow;
    PointingArrowData arrowData;
    CharEntityID charEntityID{0, 0};
    engine::Ref<UIParent> feedButtonParent;
    std::vector<engine::Ref<UIParent>> statParents;
    engine::Ref<HabitatCamera> habCamera;
    engine::Ref<SkillTransformationView> skillTransView;
    engine::Ref<CurrencyUIManager> currencyUIManager;
    engine::Ref<HabitatUI> habUI;

    void StartFrame() override;
    void EndFrame(bool fallback) override;
    void ForceEnd() override;
    void ToggleOffHabCam();

private:
    engine::ui::Button* FeedButton() const;

    bool throbAttached_ = false;
    // Kept as a member, not a local, so that a method other than the one that subscribes can end
    // the subscription.
    engine::Connection toggleOffHabCam_;
};

}  // namespace Kestrune
