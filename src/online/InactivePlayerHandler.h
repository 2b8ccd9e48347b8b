#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

class InactivityTimer;

// Drops an idle or backgrounded player out of the online room, unless keep-open is on while the
// player is busy with a purchase, an ad, a share, the menu or a prompt.
class InactivePlayerHandler : public engine::Component {
public:
    static constexpr double CLOSE_DELAY = 1;
    static constexpr double KEEP_OPEN_DELAY = 2;

    void OnBegin() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Called by the rewarded ads around each shown ad, and by the listeners below.
    void SetKeepOpen(bool open);
    void StartCloseTimer();
    void StartKeepOpenTimer();
    void ReloadMainSceneOffline();
    bool KeepOpen() const { return keepOpen; }

    engine::Ref<InactivityTimer> inactivityTimer;

private:
    void OnSceneLoaded(const std::string& scene);
    void KeepOpenNow();
    engine::Routine CloseLater();
    engine::Routine KeepOpenLater();

    bool keepOpen = false;
    engine::RoutineHandle close_, keepOpenDelay_;
    engine::Connection inactive_, sceneLoaded_;
    std::vector<engine::Connection> sceneListeners_;
};

}  // namespace Kestrune
