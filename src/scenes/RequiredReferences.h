#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace Kestrune {

// A reference a component needs set once its scene is built, found unset.
struct MissingReference {
    std::string component;
    std::string field;
    std::string object;  // the path of the component's object

    std::string Describe() const { return component + "." + field + " on '" + object + "'"; }
};

// The required references of every component of the built scenes (inactive ones included) that is
// left unset. A builder that forgets one leaves a feature silently off, so the scene test reads this.
std::vector<MissingReference> FindMissingReferences(const engine::Engine& engine);

}  // namespace Kestrune
