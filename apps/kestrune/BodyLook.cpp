#include "BodyLook.h"

#include <string>

#include "FrontEnd.h"
#include "wolves/WolfBodyStatus.h"
#include "wolves/WolfModelDataLibrary.h"

namespace kestrune_app {

bool InstallWolfLooks(FrontEnd& frontEnd) {
    if (Kestrune::WolfModelDataLibrary::LoadAll()) return true;
    frontEnd.StopStart("the wolf looks in assets/wolves could not be read (see the log)");
    return false;
}

void AddBodyLook(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] {
        std::string text;
        for (const std::string& line : Kestrune::WolfBodyStatusLines(frontEnd.Engine()))
            text += "  " + line + "\n";
        return text;
    });
}

}  // namespace kestrune_app
