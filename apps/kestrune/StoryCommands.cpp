/*
 * Adds a line to `look` with the first-run wizard's current page and the name held so far. The
 * wizard is searched for on each call, so the line disappears by itself once the scene has none.
 */
#include "StoryCommands.h"

#include <string>

#include "FrontEnd.h"
#include "app/StartGUICallerScript.h"
#include "engine/Engine.h"

namespace kestrune_app {

namespace {

using Page = Kestrune::StartGUICallerScript::Page;

const char* PageName(Page page) {
    switch (page) {
        case Page::Language:
            return "language";
        case Page::Age:
            return "age";
        case Page::FixedName:
            return "fixed name";
        case Page::CustomName:
            return "typed name";
        case Page::Loading:
            return "loading";
        // There is no default branch, so a compiler that checks enum switches can point out a page
        // added later without a name here.
        case Page::None:
            break;
    }
    return "none";
}

std::string DescribeWizard(engine::Engine& engine) {
    auto* wizard = engine.FindObjectOfType<Kestrune::StartGUICallerScript>();
    if (!wizard) return {};
    return "wizard: page " + std::string(PageName(wizard->CurrentPage())) +
           " | name: " + wizard->playerNameTemp + "\n";
}

}  // namespace

void InstallStory(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeWizard(frontEnd.Engine()); });
}

}  // namespace kestrune_app
