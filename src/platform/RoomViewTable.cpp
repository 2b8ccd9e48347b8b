/*
 * Maps view ids to the networked objects behind them and ties each object to its room client. An
 * entry is a reference that can outlive its object, so lookups go through Find, which resolves it
 * on every call. MakeCopy adds entries, while Drop and UnbindAll unbind a view before its entry
 * goes. OwnedView, CallView and CanInstantiate change nothing: they check a request and log the
 * reason when they turn it down.
 */
#include "platform/RoomViewTable.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "platform/RoomTransformView.h"
#include "platform/RoomView.h"

namespace platform {

// Null means either that the id has no entry or that the entry's object is gone; Has looks at the
// key alone and still says true in the second case.
RoomView* RoomViewTable::Find(int viewId) const {
    const auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second.Get();
}

RoomView* RoomViewTable::MakeCopy(RoomClient& client, int viewId, int owner, const std::string& templateName,
                                  const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    // Pose, added parts and binding are all set inside the batch. Every path from here reaches
    // EndBatch, so an early return added below would leave the batch open.
    engine->BeginBatch();
    engine::GameObject* object = engine::Prefabs::Instantiate(templateName);
    RoomView* view = nullptr;
    if (object) {
        object->transform.SetPosition(position);
        object->transform.SetRotation(rotation);
        view = object->GetComponent<RoomView>();
        if (!view) {
            // A template made for local use gets the standard networked parts: identity and pose.
            view = object->AddComponent<RoomView>();
            if (!object->GetComponent<RoomTransformView>()) object->AddComponent<RoomTransformView>();
        }
        view->Bind(&client, viewId, owner);
        views_[viewId] = view;
    }
    engine->EndBatch();
    return view;
}

void RoomViewTable::Drop(int viewId) {
    const auto it = views_.find(viewId);
    if (it == views_.end()) return;
    if (RoomView* view = it->second.Get()) {
        // The view keeps its id and owner but loses its client before the object is destroyed.
        // With no current engine the object is not destroyed, only unbound and forgotten.
        view->Bind(nullptr, view->ViewId(), view->OwnerActorNumber());
        if (engine::Engine::Current()) engine::Destroy(&view->Owner());
    }
    views_.erase(it);
}

void RoomViewTable::DropWhere(const std::function<bool(int)>& test) {
    // Destroying an object can reach the table again, so the ids are taken first.
    std::vector<int> ids;
    for (const auto& [id, view] : views_)
        if (test(id)) ids.push_back(id);
    // Drop ignores an id that has no entry, so an id removed by an earlier turn of this loop does
    // no harm.
    for (int id : ids) Drop(id);
}

void RoomViewTable::UnbindAll() {
    for (auto& [id, view] : views_)
        if (RoomView* v = view.Get()) v->Bind(nullptr, v->ViewId(), v->OwnerActorNumber());
    views_.clear();
}

RoomView* RoomViewTable::OwnedView(const RoomClient& client, engine::GameObject* object) const {
    RoomView* view = object ? object->GetComponent<RoomView>() : nullptr;
    // A null object ends here too, because its view is null. The order matters: the view is tested
    // before it is used.
    if (!view || view->Client() != &client || !Find(view->ViewId())) {
        engine::Log::Error("Network destroy of an object this room client did not make");
        return nullptr;
    }
    if (!view->IsMine()) {
        engine::Log::Error("Network destroy of '" + object->Name() + "' refused: it belongs to player " +
                           std::to_string(view->OwnerActorNumber()));
        return nullptr;
    }
    return view;
}

RoomView* RoomViewTable::CallView(bool inRoom, int viewId, std::string_view method) const {
    // Being outside a room counts as not holding the view, so both cases give the same log line.
    RoomView* view = inRoom ? Find(viewId) : nullptr;
    if (!view)
        engine::Log::Error("Remote call '" + std::string(method) + "' on view " + std::to_string(viewId) +
                           " that this client does not hold");
    return view;
}

bool RoomViewTable::CanInstantiate(bool inRoom, std::string_view templateName) {
    if (!inRoom) {
        engine::Log::Error("Network instantiate of '" + std::string(templateName) + "' outside a room");
        return false;
    }
    if (!engine::Prefabs::Has(templateName)) {
        engine::Log::Error("Network instantiate: no template named '" + std::string(templateName) + "'");
        return false;
    }
    return true;
}

}  // namespace platform
