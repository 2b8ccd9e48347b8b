/*
 * Keeps a quest's progress between 0 and its required quantity by clamping in both setters.
 */
#include "progression/quests/Quest.h"

#include <algorithm>

#include "progression/quests/QuestDef.h"

namespace Kestrune {

Quest::Quest(int index, QuestType type, std::string name, int quantity, int progress)
    : Index(index), Type(type), Name(std::move(name)) {
    // The quantity goes first: while it is still 0, SetProgress would clamp a stored 2 of 5 down
    // to 0.
    SetRequiredQuantity(quantity);
    SetProgress(progress);
}

Quest::Quest(int index, const QuestDef& def, int quantity, int progress)
    : Quest(index, def.Type(), def.Name(), quantity, progress) {}

void Quest::SetRequiredQuantity(int value) {
    if (value <= 0) return;
    requiredQuantity = value;
    progress = std::clamp(progress, 0, requiredQuantity);
}

void Quest::SetProgress(int value) {
    progress = std::clamp(value, 0, requiredQuantity);
}

}  // namespace Kestrune
