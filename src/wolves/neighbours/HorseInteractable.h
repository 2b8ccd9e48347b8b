#pragma once

#include <string>
#include <utility>

#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the open world's tappable wolf: the quest-wolf mark and its shown name.
class HorseInteractable : public engine::Component {
public:
    void SetAsQuestHorse(std::string name) {
        shownName = std::move(name);
        isQuestHorse = true;
    }

    std::string shownName;
    bool isQuestHorse = false;
};

}  // namespace Kestrune
