#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The badge on the quest log's button: up after every player level-up (new quests) until the log is
// next shown; saved, so it survives restarts. It sits on an object that is always up and switches the
// badge, which may sit inside a folded menu.
class NewQuestsIcon : public engine::Component {
public:
    static constexpr std::string_view NEW_QUESTS_PREF = "ShowNewQuestsIcon";

    engine::Ref<engine::GameObject> badge;

    void OnBegin() override;
    void OnDestroy() override { connections_.clear(); }
    void Show();
    void Hide();

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
