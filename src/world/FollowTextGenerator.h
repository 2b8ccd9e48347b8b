#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class PlayerNameOverlay;
class UIFollowTarget;

// Builds a name label over a world object from its template.
class FollowTextGenerator : public engine::Component {
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 24;
    static constexpr int MAX_STARS = 3;

    engine::Ref<engine::GameObject> followTextParent;
    std::string followUILabelPrefab = "FollowLabel";
    engine::Ref<engine::Component> gameCamera;
    engine::Ref<engine::Component> uiCamera;
    float yOffset = 1;

    // treatTermAsText: `text` is a player's text, shown as it is (markup shown literally, capped at
    // MAX_NAME_LENGTH characters); otherwise a term. None when the template is missing.
    UIFollowTarget* AddLabelToTransform(engine::GameObject& target, std::string_view text,
                                        bool treatTermAsText, std::optional<engine::Color> top,
                                        std::optional<engine::Color> bottom, int evolutionLevel);

    // The first MAX_NAME_LENGTH characters (whole UTF-8 sequences) with their markup escaped.
    static std::string LiteralText(std::string_view text);

private:
    static void SetText(PlayerNameOverlay& label, std::string_view text, bool treatTermAsText);
    static void SetLabelColours(PlayerNameOverlay& label, std::optional<engine::Color> top,
                                std::optional<engine::Color> bottom);
    UIFollowTarget* AddFollowTargetScript(engine::GameObject& label, engine::GameObject& target);
};

}  // namespace Kestrune
