#include "FrontEnd.h"

namespace kestrune_app {

// Until the game's scenes arrive, a placeholder scene with the UI root stands in for them.
void InstallGame(FrontEnd& frontEnd) {
    engine::Engine& engine = frontEnd.Engine();
    engine.RegisterScene("Placeholder", [&engine] {
        auto* root = engine.CreateObject("UI Root");
        root->SetTag("UI Root");
    });
    engine.LoadScene("Placeholder");
    frontEnd.AddLookSection([&engine] {
        std::string text;
        for (auto* object : engine.RootObjects())
            if (object->ActiveInHierarchy()) text += "  " + object->Name() + "\n";
        return text;
    });
}

}  // namespace kestrune_app
