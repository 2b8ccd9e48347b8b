#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "wolves/bodies/WeightedCharacterAnimData.h"

namespace engine {
class Animator;
}

namespace Kestrune {

// The idle of a display wolf: after a random wait it plays one animation of its list, chosen by
// weight, and each played animation starts the next wait. Runs only while the wolf is active.
class DisplayHorseAnimator : public engine::Component {
public:
    static constexpr float FIRST_MIN_WAIT_TIME = 2.0f;
    static constexpr float FIRST_MAX_WAIT_TIME = 5.0f;

    // Installs the list; it does not start a cycle (the next enabling does).
    void SetCharacterToAnimate(std::vector<WeightedCharacterAnimData> list);
    // A one-entry list; a weight below 1 is refused with a log line.
    void SetCharacterToAnimate(std::shared_ptr<ICharacterAnimation> animation, int weight);
    // One cycle, only while the object is active in the scene.
    void PlayAnimationAfterRandomWait();

    void OnEnable() override;

    std::vector<WeightedCharacterAnimData> weightedCharacterAnimDatas;
    int numCharData = 0;
    int totalCharWeight = 0;
    engine::Ref<engine::Animator> anim;
    bool initialized = false;

private:
    engine::Routine Cycle();
    // The entry whose running weight sum first exceeds r; null for an empty list.
    ICharacterAnimation* Choose(int r) const;

    std::vector<engine::Connection> playedConnections_;
};

}  // namespace Kestrune
