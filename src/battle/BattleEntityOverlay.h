#pragma once

#include <memory>

#include "battle/IBattleEntityOverlay.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class TweenAlpha;
}  // namespace engine::ui

namespace Kestrune {

class BarDisplay;
class BattleEntityController;
class CharacterEntity;
class UIFollowTarget;

enum class BattleTeam { PLAYER = 0, ENEMY = 1 };

// The widget over a combatant in battle: its name, health bar and attack-time bar and, on the
// player's wolves before the fight starts, the button that offers to feed the wolf instead.
class BattleEntityOverlay : public engine::Component, public IBattleEntityOverlay {
public:
    // Editor data.
    engine::Ref<BarDisplay> HealthBar;
    engine::Ref<BarDisplay> TimeBar;
    engine::Ref<engine::GameObject> upgradeOverlayObject;
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;
    engine::Ref<engine::ui::Label> characterNameLabel;

    engine::Event<BattleEntityOverlay, BattleEntityOverlay&> OnOverlayDestroyed;

    std::shared_ptr<CharacterEntity> characterEntity;  // the wolf the feed button feeds
    BattleTeam battleTeam = BattleTeam::PLAYER;
    // Raised by the feed button with the overlay's wolf; the battle's UI manager listens.
    engine::Event<BattleEntityOverlay, const std::shared_ptr<CharacterEntity>&> FeedRequested;

    UIFollowTarget* uiFollowTarget() const { return uiFollowTarget_.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

    void Initialize(UIFollowTarget* followTarget, int side, const BattleEntityController& combatant);
    void SetHealthBar(float current, float total, bool instantly);
    void SetTimerBar(float current, float total, bool instantly);
    bool TimerBarUpdating() const;
    void Show();
    void Hide();
    void ToggleVisibility(bool visible);
    void DisplayFeedWarningMessage();

    // IBattleEntityOverlay
    void SetTimeBar(float fill) override { SetTimerBar(fill, 1, true); }
    void SetHealth(int health, int totalHealth) override {
        SetHealthBar(static_cast<float>(health), static_cast<float>(totalHealth), false);
    }
    bool OnScreen() const override;
    engine::Sink<>& HealthBarDepleted() override { return depleted_; }
    void DestroyOverlay() override;

private:
    engine::Ref<UIFollowTarget> uiFollowTarget_;
    engine::Event<BattleEntityOverlay> depleted_;
    engine::Connection barDepleted_;
};

}  // namespace Kestrune
