#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the evolution cinematics' fade screen: it has no fade yet, so each step is done at once
// (said in the log) and the caller goes on.
class TransformationUI : public engine::Component {
public:
    void StartFadeIn(const std::function<void()>& done) { Skip("StartFadeIn", done); }
    void StartFadeOut(const std::function<void()>& done) { Skip("StartFadeOut", done); }

private:
    static void Skip(const char* what, const std::function<void()>& done) {
        engine::Log::Info(std::string("TransformationUI.") + what +
                          ": the cinematics are not built yet; done at once");
        if (done) done();
    }
};

}  // namespace Kestrune
