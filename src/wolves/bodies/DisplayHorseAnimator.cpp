/*
 * Keeps a display body moving with animations picked by weight. OnEnable starts a cycle that waits
 * a random time and plays one entry; that entry's AnimationPlayed event then starts the next wait.
 * Setting a list starts no cycle itself, and OnEnable does nothing until a first list has been
 * set.
 */
#include "wolves/bodies/DisplayHorseAnimator.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

void DisplayHorseAnimator::SetCharacterToAnimate(std::vector<WeightedCharacterAnimData> list) {
    // The entries of a list replaced no longer start cycles.
    playedConnections_.clear();
    // Entries made by hand skip the weight check; they are refused here instead.
    std::erase_if(list, [](const WeightedCharacterAnimData& entry) {
        return !WeightedCharacterAnimData::Create(entry.characterAnimation, entry.weight);
    });
    weightedCharacterAnimDatas = std::move(list);
    numCharData = static_cast<int>(weightedCharacterAnimDatas.size());
    // Summed after the refused entries are gone, so the total matches what Choose adds up.
    totalCharWeight = 0;
    for (const auto& entry : weightedCharacterAnimDatas) totalCharWeight += entry.weight;
    if (!initialized) {
        anim = Owner().GetComponent<engine::Animator>();
        initialized = true;
    }
    for (const auto& entry : weightedCharacterAnimDatas)
        if (entry.characterAnimation)
            playedConnections_.push_back(entry.characterAnimation->AnimationPlayed.Subscribe(
                [this] { PlayAnimationAfterRandomWait(); }));
}

void DisplayHorseAnimator::SetCharacterToAnimate(std::shared_ptr<ICharacterAnimation> animation, int weight) {
    auto entry = WeightedCharacterAnimData::Create(std::move(animation), weight);
    // A refused entry leaves the current list running.
    if (!entry) return;
    SetCharacterToAnimate(std::vector<WeightedCharacterAnimData>{std::move(*entry)});
}

void DisplayHorseAnimator::OnEnable() {
    if (initialized) PlayAnimationAfterRandomWait();
}

void DisplayHorseAnimator::PlayAnimationAfterRandomWait() {
    if (!Owner().ActiveInHierarchy()) return;
    StartRoutine(Cycle());
}

engine::Routine DisplayHorseAnimator::Cycle() {
    co_await engine::WaitSeconds(engine::Random::Shared().Range(FIRST_MIN_WAIT_TIME, FIRST_MAX_WAIT_TIME));
    engine::Animator* animator = anim.Get();
    // Checked after the wait, when the animator may be gone or the list replaced by an empty one.
    if (!animator || totalCharWeight <= 0) co_return;
    if (ICharacterAnimation* chosen = Choose(engine::Random::Shared().Range(0, totalCharWeight)))
        chosen->Play(*animator);
}

// With weights 3 and 1, r of 0, 1 or 2 picks the first entry and 3 the second, as the running sums
// are 3 and 4. An r at or above the total gives nullptr.
ICharacterAnimation* DisplayHorseAnimator::Choose(int r) const {
    int sum = 0;
    for (const auto& entry : weightedCharacterAnimDatas) {
        sum += entry.weight;
        if (sum > r) return entry.characterAnimation.get();
    }
    return nullptr;
}

}  // namespace Kestrune
