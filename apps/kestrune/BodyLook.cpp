#include "BodyLook.h"

#include <string>

#include "FrontEnd.h"
#include "engine/GameObject.h"
#include "habitats/Habitat.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfBodyStatus.h"
#include "wolves/bodies/WolfModelDataLibrary.h"

namespace kestrune_app {

namespace {

// Where a body stands: in a habitat of the habitat screen, on show in a screen, or in the world.
std::string PlaceOf(const Kestrune::WolfBody& body) {
    if (const auto* habitat = body.Owner().GetComponentInParent<Kestrune::Habitat>())
        return "habitat " + std::to_string(habitat->ID);
    if (body.Owner().GetComponent<Kestrune::DisplayHorseAnimator>()) return "display";
    return "world";
}

}  // namespace

bool InstallWolfLooks(FrontEnd& frontEnd) {
    if (Kestrune::WolfModelDataLibrary::LoadAll()) return true;
    frontEnd.StopStart("the wolf looks in assets/wolves could not be read (see the log)");
    return false;
}

void AddBodyLook(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] {
        std::string text;
        for (const std::string& line : Kestrune::WolfBodyStatusLines(frontEnd.Engine(), PlaceOf))
            text += "  " + line + "\n";
        return text;
    });
}

}  // namespace kestrune_app
