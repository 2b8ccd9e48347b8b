#pragma once

#include <memory>

namespace Kestrune {

class CharacterEntity;

// A picker's report of one tap: the wolf of the panel and its selected state after the tap.
struct PanelSelectedEventArgs {
    std::shared_ptr<CharacterEntity> character;
    bool selected = false;
};

}  // namespace Kestrune
