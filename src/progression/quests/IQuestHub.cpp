#include "progression/quests/IQuestHub.h"

#include "engine/Engine.h"

namespace Kestrune {

IQuestHub* IQuestHub::Find(engine::Engine& engine) {
    return engine.FindObjectOfType<IQuestHub>(true);
}

}  // namespace Kestrune
