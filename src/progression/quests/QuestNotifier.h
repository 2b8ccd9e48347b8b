#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/audio/AudioClip.h"
#include "habitats/IQuestNotice.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Kestrune {

class QuestModel;
class QuestsUI;

// The quest-achieved popup: a quest that became claimable is noted, silently, and announced when the
// next hunt, battle or breeding sequence ends; its claim button opens the quest log.
class QuestNotifier : public PopupWindow, public IQuestNotice {
public:
    static constexpr float NOTIFY_DELAY = 1.0f;
    static constexpr float SHOW_DELAY = 0.2f;

    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Button> laterButton;
    engine::AudioClipPtr questAchievedSound;
    bool questNotificationDisabled = false;
    bool questNotificationPending = false;
    bool playingQuestAchieved = false;

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    void SetDisableQuestNotification(bool disable) { questNotificationDisabled = disable; }
    void ShowNotificationIfPending() override;
    void OnQuestProgressEvent(QuestModel& book, int questIndex);
    void ClaimQuest();
    void CloseQuestNotification();

private:
    void StartQuestAchievedSequence();
    void Subscribe(QuestModel* book);

    engine::Ref<QuestsUI> questsUI;
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
