#pragma once

#include "engine/Service.h"

namespace Kestrune {

// The quest-achieved notice the habitat screens announce when their sequences end (the quest
// log's popup, above them, implements it).
class IQuestNotice {
public:
    virtual ~IQuestNotice() = default;
    // Shows the notice when a quest became claimable since the last one; otherwise nothing.
    virtual void ShowNotificationIfPending() = 0;
};
// The scene's notice is engine::Service<IQuestNotice>: the scene's table installs it and it clears
// itself on destruction; none when the scene has none.

}  // namespace Kestrune
