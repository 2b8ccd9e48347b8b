#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"

namespace Kestrune {

// Steps through the enabled languages with two buttons and makes the chosen one current (remembered).
// The row's label, when it has one, shows the current language.
class LanguageSwitcher : public engine::Component {
public:
    engine::Ref<engine::ui::Label> currentLanguageLabel;

    // Names of the enabled languages, filled at the begin step.
    std::vector<std::string> languages;
    // Index of the current language in `languages`; -1 when it is not there.
    int selectedLanguageIt = -1;

    void OnBegin() override;
    void OnDestroy() override;
    void ChangeLanguageUp();
    void ChangeLanguageDown();

private:
    void ApplySelected();
    void ShowCurrent();

    engine::Connection languageChanged_;
};

}  // namespace Kestrune
