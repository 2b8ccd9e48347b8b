#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/framework/PopupWindow.h"
#include "ui/ports/InterfaceRef.h"
#include "wolves/currencies/IOversightHub.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class PlayerXpBank;

// Celebrates a new player level with its gold and gem reward. A level-up arms it; it shows 1 s after
// the next cutscene end, so several level-ups before one cutscene end show it once, with the labels
// of the last level.
class PlayerLevelUpPanel : public PopupWindow {
public:
    static constexpr double SHOW_DELAY = 1.0;
    static constexpr double FEEDBACK_DELAY = 0.5;

    engine::Ref<engine::GameObject> particleEffectSpawnPos;
    std::string burstParticleEffect;  // effect templates by name; empty spawns nothing
    std::string sustainParticleEffect;
    engine::Ref<engine::ui::Label> playerLevel;
    engine::Ref<engine::ui::Label> levelNumLabel;
    engine::Ref<engine::ui::Label> goldAdded;
    engine::Ref<engine::ui::Label> gemsAdded;
    engine::Ref<engine::ui::Button> okButton;

    // The cutscene player's end notice, set before the first frame. Left unset, a level-up counts as
    // followed at once by a cutscene end, so the popup still comes.
    engine::Sink<>* cutsceneEnded = nullptr;
    // The progress quest controller's slider refresh, and its chest controller's end-of-opening notice.
    std::function<void()> refreshQuestChestSlider;
    engine::Sink<>* chestOpeningFinished = nullptr;

    engine::Event<PlayerLevelUpPanel> OpenProgressChestEvent;
    engine::Event<PlayerLevelUpPanel> OnOkButtonPressed;

    bool CheckIfLeveledUp() const { return leveledUpSinceLastShownPanel; }
    void OnPlayerLevelUp(int newLevel);
    void StartSequenceIfLeveledUp();
    void OpenProgressChest();
    void MoveInMainUI();

    void OnCreate() override;
    void OnBegin() override;

    void HideChildren() override;

private:
    void StartSequence();
    engine::Routine ShowAfterDelay();
    void AskForFeedback();
    engine::Routine AskForFeedbackCoroutine();
    void DestroyEffects();

    bool openingProgressChest = false;
    bool leveledUpSinceLastShownPanel = false;
    std::array<engine::Ref<engine::GameObject>, 2> currentParticleEffects;
    InterfaceRef<IOversightHub> oversightModel;
    engine::Connection levelChanged_;
    engine::Connection cutsceneEnded_;
    engine::Connection chestOpened_;
    engine::Connection feedbackFinished_;
    engine::RoutineHandle show_;
};

}  // namespace Kestrune
