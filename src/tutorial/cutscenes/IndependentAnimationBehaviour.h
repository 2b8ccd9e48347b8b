#pragma once

#include <string>

#include "abilities/Personality.h"
#include "engine/timeline/ClipBehaviour.h"

namespace Kestrune {

// Sets an animator parameter, a wolf's personality and its locomotion blend once, on the first frame
// of its clip.
class IndependentAnimationBehaviour : public engine::ClipBehaviour {
public:
    enum class ParamType { BOOL = 0, TRIGGER = 1, FLOAT = 2 };

    bool adjustPersonality = false;
    Kestrune::Personality personality = Kestrune::Personality::Alpha;
    bool setParamater = false;
    std::string paramName;
    ParamType paramType = ParamType::BOOL;
    bool setBoolToTrue = false;
    float floatValue = 0;
    bool updateVelocity = false;
    float xVelocity = 0;
    float zVelocity = 0;

    void ProcessFrame(const engine::ClipFrame& frame) override;
    void OnClipEnd(const engine::ClipFrame& frame) override { ProcessFrame(frame); }

private:
    bool m_FirstFrameHappened = false;
};

}  // namespace Kestrune
