/*
 * Announces a quest that became claimable, but holds the news until ShowNotificationIfPending is
 * called. Progress events from both books set one pending flag; the call takes it and, after
 * NOTIFY_DELAY, a sound plays and the popup opens SHOW_DELAY later. The popup's claim button leads
 * to the quest log and does not itself claim in the book.
 */
#include "progression/quests/QuestNotifier.h"

#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsUI.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

void QuestNotifier::OnCreate() {
    PopupWindow::OnCreate();
    questsUI = Owner().OwnerEngine().FindObjectOfType<QuestsUI>(true);
}

void QuestNotifier::OnDestroy() {
    engine::Service<IQuestNotice>::Unregister(this);
    connections_.clear();
}

void QuestNotifier::Subscribe(QuestModel* book) {
    if (!book) return;
    connections_.push_back(book->OnQuestProgress.Subscribe(
        [this](QuestModel& sender, const IntIdEventArgs& args) { OnQuestProgressEvent(sender, args.ID); }));
}

void QuestNotifier::OnBegin() {
    PopupWindow::OnBegin();
    engine::Engine& engine = Owner().OwnerEngine();
    // QuestController makes its book in OnCreate, so the search waits until OnBegin; a controller
    // without a book is passed over.
    if (auto* progress = engine.FindObjectOfType<ProgressQuestController>(true))
        Subscribe(progress->QuestsModel());
    if (auto* daily = engine.FindObjectOfType<DailyQuestController>(true)) Subscribe(daily->QuestsModel());
    if (claimButton)
        claimButton->onClick.Set([self = engine::Ref<QuestNotifier>(this)] {
            if (self) self->ClaimQuest();
        });
    if (laterButton)
        laterButton->onClick.Set([self = engine::Ref<QuestNotifier>(this)] {
            if (self) self->CloseQuestNotification();
        });
}

void QuestNotifier::OnQuestProgressEvent(QuestModel& book, int questIndex) {
    // While notices are disabled the quest is not noted at all, so enabling them later does not
    // announce it. Two quests noted before a show share one popup.
    if (!questNotificationDisabled && book.IsQuestClaimable(questIndex)) questNotificationPending = true;
}

void QuestNotifier::ShowNotificationIfPending() {
    if (!questNotificationPending) return;
    // Cleared before the wait, so a second call in that time schedules nothing unless another
    // quest was noted. With 1.0 plus 0.2 seconds, the popup opens about 1.2 seconds after the
    // call.
    questNotificationPending = false;
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self = engine::Ref<QuestNotifier>(this)] {
            if (self) self->StartQuestAchievedSequence();
        },
        NOTIFY_DELAY);
}

void QuestNotifier::StartQuestAchievedSequence() {
    // A sequence asked for while one is running is dropped, so the sound and popup do not double.
    if (playingQuestAchieved) return;
    playingQuestAchieved = true;
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlayOnce(questAchievedSound, sound->SfxSource(), 1);
    const engine::Ref<QuestNotifier> self(this);
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            if (self) self->Show();
        },
        SHOW_DELAY);
    // Busy until the popup is up; a notice after that starts a sequence of its own.
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            if (self) self->playingQuestAchieved = false;
        },
        SHOW_DELAY);
}

void QuestNotifier::CloseQuestNotification() {
    Hide();
}

void QuestNotifier::ClaimQuest() {
    ClearPopup();
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find()) {
        const auto view = ui->CurrentViewName();
        // With no current view this is false and the main view opens; the four views listed stay
        // as they are. The log is shown afterwards in either case.
        const bool keep = view && (*view == ViewNames::Main || *view == ViewNames::MainToggle ||
                                   *view == ViewNames::Follow || *view == ViewNames::FollowToggle);
        if (!keep) ui->ChangeView(ViewNames::Main);
    }
    if (QuestsUI* log = questsUI.Get()) log->Show();
}

}  // namespace Kestrune
