#pragma once

#include "engine/Component.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the quest subsystem's quest completer the developer console drives: each call says in
// the log that the quests are not built yet.
class QuestCompleter : public engine::Component {
public:
    void MakeQuestsClaimable() { NotBuilt("MakeQuestsClaimable"); }
    void ClaimQuests() { NotBuilt("ClaimQuests"); }
    void CompleteCurrentQuests() { NotBuilt("CompleteCurrentQuests"); }

private:
    static void NotBuilt(const char* what) {
        engine::Log::Info(std::string("QuestCompleter.") + what +
                          ": the quests are not built yet; nothing changes");
    }
};

}  // namespace Kestrune
