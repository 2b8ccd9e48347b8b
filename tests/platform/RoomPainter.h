#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "platform/RoomView.h"

namespace test {

// Remembers the paint calls that reach its copy; registers in its creation step, as a body's parts do.
class RoomPainter : public engine::Component {
public:
    void OnCreate() override {
        if (auto* view = Owner().GetComponent<platform::RoomView>())
            view->RegisterRpc(
                "Paint", [this](const platform::RpcCall& call) { calls.push_back(call); }, this);
    }
    std::vector<platform::RpcCall> calls;
};

}  // namespace test
