#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine::tween {

struct TweenState;

// Steps every value tween of its engine once per frame. Tweens makes one, on a persistent object,
// the first time a tween starts.
class TweenRunner : public Component {
public:
    static TweenRunner& Current();

    void Add(std::shared_ptr<TweenState> state) { tweens_.push_back(std::move(state)); }
    const std::vector<std::shared_ptr<TweenState>>& Active() const { return tweens_; }
    void Advance(float gameDelta, float realDelta);

    void OnFrame() override;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine::tween
