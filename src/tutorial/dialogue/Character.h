#pragma once

#include <string>
#include <utility>

namespace Kestrune::Dialogue {

// A speaker of the story's conversations: the name shown as plain text and the portrait sprite.
struct Character {
    Character(std::string name, std::string spriteName)
        : Name(std::move(name)), SpriteName(std::move(spriteName)) {}

    std::string Name;
    std::string SpriteName;
};

}  // namespace Kestrune::Dialogue
