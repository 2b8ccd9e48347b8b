#pragma once

#include <utility>
#include <vector>

#include "qte/QuickTimeEventScriptiable.h"

namespace Kestrune::QTE {

class DotHandler;

// Dots appear one after another at random places of the dot area; each press on a dot in time is a
// success. Reports successful presses over dots spawned, a success when they reach `goal`: once the
// last dot is gone, or at once with `winImmediately`; once per run either way.
class DotQTE : public QuickTimeEventScriptiable {
public:
    DotQTE() = default;
    DotQTE(const DotQTE& other);
    ~DotQTE() override;

    engine::Vector2 screenSize{0, 0};
    int dotsClicked = 0;
    int amountToSpawn = 5;
    std::vector<engine::Ref<DotHandler>> dots;
    bool spawning = false;
    float delayBetweenDots = 0.5f;
    float despawnTime = 2;
    bool winImmediately = false;
    float timeToAppear = 0.2f;
    int goal = 3;
    float baseAdditionalTime = 1;
    engine::Vector3 currentPressedDotPos{0, 0, 0};
    std::string DotTemplate;
    bool started = false;

    std::shared_ptr<QuickTimeEventScriptiable> Clone() const override;
    const char* KindName() const override { return "Dots"; }
    std::string Describe() const override;

    void Initialise(QTEHandler& eventHandler) override;
    void Run() override;
    engine::Routine FadeOutEvent() override;
    engine::Routine FadeInEvent() override;
    void PerformOnClickEventEffects(bool wasSuccessful) override;

    void DotClicked(DotHandler& dot);
    void RemoveDotAndProcessEvent(DotHandler& dot);
    void CheckIfDotEventIsDone();
    void RunDotEndEvent(bool success);
    engine::Vector3 PointOnScreen();
    void UpdateScreenSize();
    // A dot's lifetime at the handler's difficulty (tutorial mode: practically for ever).
    float DotLifetime() const;

private:
    engine::Routine SpawnDots();
    engine::GameObject* SpawnDot(int index);

    engine::RoutineHandle spawner_;
    std::vector<std::pair<engine::Ref<DotHandler>, engine::Connection>> dotConnections_;
    bool reported_ = false;
};

}  // namespace Kestrune::QTE
