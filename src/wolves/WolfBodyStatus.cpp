/*
 * Builds one text line for each wolf body in the scene that has model data, joining its stored
 * kind, level and personality with the animator's current state.
 */
#include "wolves/WolfBodyStatus.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "wolves/CharacterData.h"
#include "wolves/CharacterDataContainer.h"
#include "wolves/WolfBody.h"

namespace Kestrune {

std::vector<std::string> WolfBodyStatusLines(const engine::Engine& engine) {
    std::vector<std::string> lines;
    for (const WolfBody* body : engine.FindObjectsOfType<WolfBody>()) {
        const auto& data = body->CharData();
        if (!data) continue;
        std::string line = "wolf ";
        // The kind is checked before its data is fetched, so an unlisted kind 99 reads "wolf
        // unknown (kind 99)".
        line += CharacterDataContainer::Contains(data->charID)
                    ? CharacterDataContainer::GetCharacterData(data->charID).Name()
                    : std::string("unknown");
        line += " (kind " + std::to_string(data->charID) + ") | level " + std::to_string(data->level) +
                " | " + std::string(PersonalityName(data->personality));
        const engine::Animator* animator = body->BodyAnimator();
        // Without an animator or a named state the line ends after the personality.
        if (animator && !animator->CurrentStateName().empty())
            line += " | plays " + animator->CurrentStateName();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Kestrune
