/*
 * Copies an object's pose from its owner's client to the others. OnBegin registers the receiver on
 * the RoomView beside it, and OnLateFrame sends through that view seven floats: position x, y, z,
 * then rotation x, y, z, w. Both ends must keep this order.
 */
#include "platform/RoomTransformView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/RoomView.h"

namespace platform {

namespace {
float FloatAt(const RpcCall& call, std::size_t i) {
    // An argument of another type gives null here and reads as 0.
    const auto* value = std::get_if<float>(&call.args[i]);
    return value ? *value : 0.0f;
}
}  // namespace

void RoomTransformView::OnBegin() {
    RoomView* view = Owner().GetComponent<RoomView>();
    if (!view) return;
    view->RegisterRpc(
        POSE_RPC,
        [this](const RpcCall& call) {
            const RoomView* own = Owner().GetComponent<RoomView>();
            // Only the owner's copy says where the object is.
            if (!own || call.sender != own->OwnerActorNumber() || call.args.size() != 7) {
                engine::Log::Warning("Pose of '" + Owner().Name() + "' from player " +
                                     std::to_string(call.sender) + " ignored");
                return;
            }
            OwnerTransform().SetPosition({FloatAt(call, 0), FloatAt(call, 1), FloatAt(call, 2)});
            // The constructor takes w first, so index 6 leads.
            OwnerTransform().SetRotation(
                engine::Quaternion(FloatAt(call, 6), FloatAt(call, 3), FloatAt(call, 4), FloatAt(call, 5)));
        },
        this);
}

void RoomTransformView::OnLateFrame() {
    RoomView* view = Owner().GetComponent<RoomView>();
    if (!view || !view->IsMine()) return;
    const engine::Vector3 p = OwnerTransform().Position();
    const engine::Quaternion q = OwnerTransform().Rotation();
    // A still object sends nothing; sent_ lets the first pose out even if it equals the initial
    // fields.
    if (sent_ && p == sentPosition_ && q == sentRotation_) return;
    sent_ = true;
    sentPosition_ = p;
    sentRotation_ = q;
    view->Rpc(POSE_RPC, RpcTarget::Others, {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
}

}  // namespace platform
