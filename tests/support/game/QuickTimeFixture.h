#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "UIFixture.h"
#include "engine/Event.h"
#include "engine/Time.h"
#include "engine/ui/PointerInput.h"
#include "qte/QTEBarUI.h"
#include "qte/QTEHandlerMain.h"
#include "qte/QTEList.h"
#include "qte/QuickTimeArgument.h"
#include "qte/QuickTimeEventScriptiable.h"
#include "scenes/QuickTimeUI.h"

namespace test {

// The main scene's quick-time layer (handler, bar, dot area, dot templates) under a UI root, with
// every result of the handler recorded.
class QuickTimeFixture : public UIFixture {
protected:
    QuickTimeFixture() {
        Kestrune::RegisterQuickTimePrefabs();
        Build([&] { handler = Kestrune::BuildQuickTimeUI(uiRoot); });
        results_ = handler->eventDone.Subscribe(
            [this](const Kestrune::QTE::QuickTimeArgument& result) { results.push_back(result); });
    }

    // A list of the given events, looping or not.
    static Kestrune::QTE::QTEList ListOf(
        std::vector<std::pair<std::shared_ptr<const Kestrune::QTE::QuickTimeEventScriptiable>, bool>>
            entries) {
        Kestrune::QTE::QTEList list;
        list.name = "test";
        for (auto& [event, loop] : entries) list.listInOrder.push_back({event, 0.2f, loop});
        return list;
    }

    // Runs until the running event takes taps.
    bool RunUntilInteractive(double maxSeconds = 5) {
        return RunUntil([&] { return handler->currentQTE && handler->currentQTE->allowEventInteraction; },
                        maxSeconds);
    }
    // A finger tap anywhere, seen by the next frame.
    void TapScreen() {
        engine::ui::PointerInput::RecordTap({10, 10});
        RunFrames(1);
    }
    Kestrune::QTE::QTEBarUI& Bar() { return *handler->barComponents; }

    Kestrune::QTE::QTEHandlerMain* handler = nullptr;
    std::vector<Kestrune::QTE::QuickTimeArgument> results;

private:
    engine::Connection results_;
};

}  // namespace test
