#pragma once

#include <memory>
#include <vector>

namespace Kestrune {

class CharacterEntity;

// The owned wolves that quests of one family hold, with how many quests hold each: a wolf shared by
// two quests stays held until both have let it go. Filled afresh by each main scene's books.
class QuestWolfSet {
public:
    void Add(const std::shared_ptr<CharacterEntity>& wolf);
    // One quest lets the wolf go; it leaves the set when no quest holds it any more.
    void Remove(const CharacterEntity* wolf);
    bool Contains(const CharacterEntity* wolf) const;
    // Distinct wolves held.
    int Size() const { return static_cast<int>(entries_.size()); }
    // Whoever held the old wolf holds the new one (an evolution merged them).
    void Replace(const CharacterEntity* oldWolf, const std::shared_ptr<CharacterEntity>& newWolf);
    void Clear() { entries_.clear(); }

    // Empties every family's set when a new scene's hub starts building books, so a reloaded scene
    // does not count the last scene's quests twice.
    static void BeginBooksFor(const void* hub);
    // The books of the scene are gone: the next scene's books start from empty sets, even should its
    // hub be made at the same address.
    static void EndBooks();

private:
    struct Entry {
        std::shared_ptr<CharacterEntity> wolf;
        int holders = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace Kestrune
