#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class PressTrigger;
class Sprite;
class UIRoot;
class Widget;
}  // namespace engine::ui

namespace Kestrune::QTE {

struct QuickTimeEvent;

// One dot of a dots event. It appears, lives `despawnTime` seconds and then times out (showing its
// timed-out effect). A plain dot counts whenever it is pressed; a ring dot (`movingIn`) has a ring
// closing in on it and counts only when pressed near the ring's perfect moment.
class DotHandler : public engine::Component {
public:
    bool movingIn = false;
    engine::Ref<engine::GameObject> ring;
    std::shared_ptr<const QuickTimeEvent> QTE;
    engine::Ref<engine::ui::UIRoot> topMost;
    double timeAlive = 0;
    engine::Ref<engine::ui::PressTrigger> eventTrigger;
    engine::Ref<engine::ui::Widget> uiWidget;
    engine::Event<DotHandler, DotHandler&> OnDotDestroyed;
    engine::Ref<engine::ui::Sprite> targetSprite;
    float despawnTime = 2;
    float timeToAppear = 0.2f;
    std::string targetTimedOutEffectTemplate;

    bool Succeed() const;
    void SetupDotHandler();
    void DestroyDot();
    engine::Routine SetDestruction(double startTime);
    // Seconds from the dot's start to its ring's perfect moment; none without a ring.
    float PerfectMoment() const;
    // Seconds until it times out; its whole lifetime before it was set up.
    double SecondsLeft() const;

    void OnBegin() override;

private:
    std::optional<double> setUpAt_;
};

}  // namespace Kestrune::QTE
