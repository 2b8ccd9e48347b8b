#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

// A weak handle to a component reached through one of its interfaces: reads null once the
// component is gone, like engine::Ref.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) : component_(dynamic_cast<engine::Component*>(target)) {}

    I* Get() const { return dynamic_cast<I*>(component_.Get()); }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    engine::Component* Component() const { return component_.Get(); }

private:
    engine::Ref<engine::Component> component_;
};

}  // namespace Kestrune
