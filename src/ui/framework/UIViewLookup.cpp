/*
 * Finds a screen by a linear search over the paired lists; the first match wins for a duplicate
 * name, and surplus entries in the longer list are ignored.
 */
#include "ui/framework/UIViewLookup.h"

#include "ui/framework/UIView.h"

namespace Kestrune {

void UIViewLookup::Add(ViewNames name, UIView* view) {
    keys.push_back(name);
    values.emplace_back(view);
}

UIView* UIViewLookup::Find(ViewNames name) const {
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == name) return values[i].Get();
    return nullptr;
}

}  // namespace Kestrune
