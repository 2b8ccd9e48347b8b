#pragma once

#include <vector>

#include "engine/Object.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

class UIView;

// The screen registered under each name: two parallel lists, as the editor authors them.
class UIViewLookup {
public:
    std::vector<ViewNames> keys;
    std::vector<engine::Ref<UIView>> values;

    void Add(ViewNames name, UIView* view);
    // None when the name is not registered.
    UIView* Find(ViewNames name) const;
};

}  // namespace Kestrune
