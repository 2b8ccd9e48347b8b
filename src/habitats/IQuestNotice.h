#pragma once

namespace Kestrune {

// The quest-achieved notice the habitat screens announce when their sequences end (the quest
// log's popup, above them, implements it).
class IQuestNotice {
public:
    virtual ~IQuestNotice() = default;
    // Shows the notice when a quest became claimable since the last one; otherwise nothing.
    virtual void ShowNotificationIfPending() = 0;

    // The scene's notice; none when it has none.
    static IQuestNotice* Instance() { return instance_; }

protected:
    // The notice registers itself on creation and clears itself on destruction.
    static void SetInstance(IQuestNotice* notice) { instance_ = notice; }

private:
    static inline IQuestNotice* instance_ = nullptr;
};

}  // namespace Kestrune
