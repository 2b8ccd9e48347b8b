/*
 * Runs a short narrated sequence on a timed routine and reports its end through one event.
 * StartStoryboard launches Play, which steps line_ through LINES, while CurrentSpeaker and
 * CurrentLine read that index on demand. Running out of lines and skipping both finish in End, so
 * listeners of CutsceneEnded cannot tell them apart.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/IIntroCutscene.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"

namespace Kestrune {

// Stand-in for the cutscene player's intro story: three narrated lines, a few seconds each, that the
// skip button cuts short. The timeline, the cast and the conversations come with the cutscene player.
class IntroCutscene : public engine::Component, public IIntroCutscene {
public:
    static constexpr double LINE_SECONDS = 3;
    struct Line {
        std::string_view speaker;
        std::string_view text;
    };
    static constexpr std::array<Line, 3> LINES{{
        {"Elder", "Long ago the packs of the valley ran free."},
        {"Elder", "Then the winters grew long, and the packs scattered."},
        {"Elder", "Now a lone wolf returns. Raise a pack of your own."},
    }};

    engine::Ref<engine::ui::Button> skipButton;

    void OnCreate() override { engine::Service<IIntroCutscene>::Register(this); }
    void OnDestroy() override { engine::Service<IIntroCutscene>::Unregister(this); }

    void StartStoryboard() override {
        // A call during playback is ignored, so two routines never step line_ at once.
        if (playing_) return;
        playing_ = true;
        if (engine::ui::Button* skip = skipButton.Get()) skip->Owner().SetActive(true);
        routine_ = StartRoutine(Play());
    }
    void SkipCutscene() override {
        if (!playing_) return;
        engine::Log::Info("The intro story was skipped");
        // Stopped before End; otherwise Play would run on and raise the end event a second time.
        routine_.Stop();
        End();
    }
    engine::Sink<>& CutsceneEnded() override { return ended_; }
    std::string CurrentSpeaker() const override { return playing_ ? std::string(LINES[line_].speaker) : ""; }
    std::string CurrentLine() const override { return playing_ ? std::string(LINES[line_].text) : ""; }

private:
    engine::Routine Play() {
        // line_ is 0, 1 and 2 for 3 seconds each, about 9 seconds in all.
        for (line_ = 0; line_ < LINES.size(); ++line_) co_await engine::WaitSeconds(LINE_SECONDS);
        // The loop leaves line_ at 3, past the last entry; 2 keeps it a valid index.
        line_ = LINES.size() - 1;
        End();
    }
    void End() {
        // Cleared before the event is raised, so listeners already read an empty speaker and line.
        playing_ = false;
        if (engine::ui::Button* skip = skipButton.Get()) skip->Owner().SetActive(false);
        ended_.Raise();
    }

    bool playing_ = false;
    std::size_t line_ = 0;
    engine::RoutineHandle routine_;
    engine::Event<> ended_;
};

}  // namespace Kestrune
