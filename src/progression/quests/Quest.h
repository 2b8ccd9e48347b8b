#pragma once

#include <string>

#include "progression/quests/QuestType.h"

namespace Kestrune {

class QuestDef;

// One quest of a book: its slot, kind, text term (empty for generated quests) and its count of
// events so far against the count that completes it. The progress never leaves 0..required.
class Quest {
public:
    Quest(int index, QuestType type, std::string name, int quantity, int progress);
    Quest(int index, const QuestDef& def, int quantity, int progress);
    virtual ~Quest() = default;

    int Index;
    QuestType Type;
    std::string Name;

    int RequiredQuantity() const { return requiredQuantity; }
    // 0 or less is ignored; a new value pulls the progress back into range.
    void SetRequiredQuantity(int value);
    int Progress() const { return progress; }
    void SetProgress(int value);

private:
    int requiredQuantity = 0;
    int progress = 0;
};

}  // namespace Kestrune
