#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

// The social panel of the menu: its login, post and page rows show only to players over 13 (a notice
// stands in for them otherwise), checked each time the panel shows, as the age may be set meanwhile.
class SocialPanel : public engine::Component {
public:
    static constexpr const char* PLAYER_OVER_13_KEY = "PlayerOver13";

    std::vector<engine::Ref<engine::GameObject>> olderPlayersOnly;
    engine::Ref<engine::GameObject> under13Notice;

    void OnEnable() override;
};

}  // namespace Kestrune
