#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

// Names one action bound to a click list: who bound it and which of its actions it is.
struct ActionKey {
    const void* owner = nullptr;
    std::string action;

    bool operator==(const ActionKey&) const = default;
};

// The handlers a click runs, in binding order. A keyed binding replaces an earlier binding with
// the same key, so binding an action twice leaves one.
class ClickList {
public:
    using Handler = std::function<void()>;

    void Add(Handler handler);
    void Add(ActionKey key, Handler handler);
    bool Remove(const ActionKey& key);
    void RemoveAllOf(const void* owner);
    // Replaces every binding with this one.
    void Set(Handler handler);
    void Set(ActionKey key, Handler handler);
    void Clear() { entries_.clear(); }

    bool Contains(const ActionKey& key) const;
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // Runs over a copy: a handler may change the list while the click runs.
    void Invoke() const;

private:
    struct Entry {
        bool keyed = false;
        ActionKey key;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine::ui
