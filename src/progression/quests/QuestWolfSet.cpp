/*
 * Counts how many quests hold each wolf, and empties the sets of the battle and level quests
 * together when the scene changes. Wolves are matched by pointer. BeginBooksFor clears once per
 * hub, and EndBooks forgets the hub so that the next BeginBooksFor clears again.
 */
#include "progression/quests/QuestWolfSet.h"

#include <algorithm>

#include "progression/quests/BattleQuestDataGenerator.h"
#include "progression/quests/CharLevelQuestAssessor.h"

namespace Kestrune {

void QuestWolfSet::Add(const std::shared_ptr<CharacterEntity>& wolf) {
    if (!wolf) return;
    for (Entry& entry : entries_) {
        if (entry.wolf.get() == wolf.get()) {
            ++entry.holders;
            return;
        }
    }
    entries_.push_back({wolf, 1});
}

void QuestWolfSet::Remove(const CharacterEntity* wolf) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [wolf](const Entry& e) { return e.wolf.get() == wolf; });
    if (it == entries_.end()) return;
    if (--it->holders <= 0) entries_.erase(it);
}

bool QuestWolfSet::Contains(const CharacterEntity* wolf) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [wolf](const Entry& e) { return e.wolf.get() == wolf; });
}

void QuestWolfSet::Replace(const CharacterEntity* oldWolf, const std::shared_ptr<CharacterEntity>& newWolf) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [oldWolf](const Entry& e) { return e.wolf.get() == oldWolf; });
    if (it == entries_.end() || !newWolf) return;
    // Copied before the erase, which invalidates the iterator. Adding one holder at a time merges
    // the counts when the new wolf is already held: 2 holders of the old and 1 of the new make 3.
    const int holders = it->holders;
    entries_.erase(it);
    for (int i = 0; i < holders; ++i) Add(newWolf);
}

namespace {
// The hub's address is an identity that is compared and not followed, so it may outlast the hub
// itself.
const void*& CurrentHub() {
    static const void* current = nullptr;
    return current;
}
void ClearBoth() {
    BattleQuestDataGenerator::currentCharactersUsedForQuests().Clear();
    CharLevelQuestAssessor::currentCharactersUsedForQuests().Clear();
}
}  // namespace

void QuestWolfSet::BeginBooksFor(const void* hub) {
    // A repeated call for the same hub must not clear, or wolves added since the first call would
    // be lost.
    if (CurrentHub() == hub) return;
    CurrentHub() = hub;
    ClearBoth();
}

void QuestWolfSet::EndBooks() {
    if (!CurrentHub()) return;
    CurrentHub() = nullptr;
    ClearBoth();
}

}  // namespace Kestrune
