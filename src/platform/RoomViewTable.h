#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace platform {

class RoomClient;
class RoomView;

// The networked objects a room client holds, by view id: its own and its copies of the others'.
class RoomViewTable {
public:
    RoomView* Find(int viewId) const;
    // Whether the id was ever held and not dropped (its object may be gone with a scene).
    bool Has(int viewId) const { return views_.count(viewId) != 0; }
    // Makes the copy from its template, standing at its place before any of its components is created,
    // and binds it to the client.
    RoomView* MakeCopy(RoomClient& client, int viewId, int owner, const std::string& templateName,
                       const engine::Vector3& position, const engine::Quaternion& rotation);
    // Unbinds one copy and destroys its object.
    void Drop(int viewId);
    // The same for every copy whose view id passes the test.
    void DropWhere(const std::function<bool(int viewId)>& test);
    // Forgets every copy, unbound, without destroying it (the scene that holds them goes with them).
    void UnbindAll();

    // The view a network destroy of the object may remove: one the client made and owns; else none,
    // logged.
    RoomView* OwnedView(const RoomClient& client, engine::GameObject* object) const;
    // The view a remote call goes out on: held by the client while it is in a room; else none, logged.
    RoomView* CallView(bool inRoom, int viewId, std::string_view method) const;
    // Whether a network instantiate of the template may go ahead: in a room, of a known template;
    // else logged.
    static bool CanInstantiate(bool inRoom, std::string_view templateName);

private:
    std::map<int, engine::Ref<RoomView>> views_;
};

}  // namespace platform
