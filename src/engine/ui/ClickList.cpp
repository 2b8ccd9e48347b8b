/*
 * Keeps click handlers in one ordered list, where keyed entries can be found again and unkeyed
 * ones only run or get cleared.
 */
#include "engine/ui/ClickList.h"

#include <algorithm>

namespace engine::ui {

void ClickList::Add(Handler handler) {
    // Empty handlers are refused, as calling an empty std::function throws in Invoke.
    if (handler) entries_.push_back({false, {}, std::move(handler)});
}

void ClickList::Add(ActionKey key, Handler handler) {
    if (!handler) return;
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.keyed && e.key == key; });
    if (it != entries_.end()) {
        // Replacing in place keeps the binding's position in the running order.
        it->handler = std::move(handler);
        return;
    }
    entries_.push_back({true, std::move(key), std::move(handler)});
}

bool ClickList::Remove(const ActionKey& key) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.keyed && e.key == key; }) > 0;
}

void ClickList::RemoveAllOf(const void* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.keyed && e.key.owner == owner; });
}

void ClickList::Set(Handler handler) {
    // Clearing comes first, so setting an empty handler leaves the list empty.
    entries_.clear();
    Add(std::move(handler));
}

void ClickList::Set(ActionKey key, Handler handler) {
    entries_.clear();
    Add(std::move(key), std::move(handler));
}

bool ClickList::Contains(const ActionKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.keyed && e.key == key; });
}

void ClickList::Invoke() const {
    const auto snapshot = entries_;
    // A handler removed by an earlier one still runs in this click; one added waits for the next.
    for (const auto& entry : snapshot) entry.handler();
}

}  // namespace engine::ui
