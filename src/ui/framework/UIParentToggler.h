#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class UIParent;

// Blocks and releases every panel group at once (tutorial steps use it). The groups are collected
// once; groups made later are not in the list.
class UIParentToggler : public engine::Component {
public:
    std::vector<engine::Ref<UIParent>> uiParents;

    void OnCreate() override;
    void ToggleUIParentCanShow(bool toggle);
};

}  // namespace Kestrune
