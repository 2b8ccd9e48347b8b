/*
 * Builds one line of status text for each wolf body that has model data. Name, level and
 * personality come from the owned wolf while it still exists, and otherwise from the data stored
 * in the body; the kind always comes from the stored data. The optional placeOf callback adds a
 * location.
 */
#include "wolves/bodies/WolfBodyStatus.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

std::vector<std::string> WolfBodyStatusLines(const engine::Engine& engine,
                                             const std::function<std::string(const WolfBody&)>& placeOf) {
    std::vector<std::string> lines;
    for (const WolfBody* body : engine.FindObjectsOfType<WolfBody>()) {
        const auto& data = body->CharData();
        // A body that has not been given its looks yet has nothing to report and gets no line.
        if (!data) continue;
        // The check comes first, so a kind missing from the catalogue is shown as "unknown" and
        // not looked up.
        const std::string kind = CharacterDataContainer::Contains(data->charID)
                                     ? CharacterDataContainer::GetCharacterData(data->charID).Name()
                                     : std::string("unknown");
        // An owned wolf is read as it is now; the body keeps the looks it was built with.
        const std::shared_ptr<const CharacterEntity> wolf = body->OwnedWolf();
        std::string line = "wolf ";
        if (wolf)
            line += wolf->name() + " (" + kind + ", kind " + std::to_string(data->charID) + ")";
        else
            line += kind + " (kind " + std::to_string(data->charID) + ")";
        if (placeOf) {
            const std::string place = placeOf(*body);
            if (!place.empty()) line += " | " + place;
        }
        // A wolf now at level 12 whose body was built at level 10 gives "level 12 (looks of level
        // 10)".
        line += " | level " + std::to_string(wolf ? wolf->Level() : data->level);
        // A body built before its wolf levelled keeps the old looks until it is rebuilt.
        if (wolf && wolf->Level() != data->level)
            line += " (looks of level " + std::to_string(data->level) + ")";
        line += " | " + std::string(PersonalityName(wolf ? wolf->Personality() : data->personality));
        const engine::Animator* animator = body->BodyAnimator();
        // Left out when there is no animator or its state has no name.
        if (animator && !animator->CurrentStateName().empty())
            line += " | plays " + animator->CurrentStateName();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Kestrune
