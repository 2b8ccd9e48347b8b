#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace Kestrune {

// Steps through the enabled languages with two buttons and makes the chosen one current (remembered).
class LanguageSwitcher : public engine::Component {
public:
    // Names of the enabled languages, filled at the begin step.
    std::vector<std::string> languages;
    // Index of the current language in `languages`; -1 when it is not there.
    int selectedLanguageIt = -1;

    void OnBegin() override;
    void ChangeLanguageUp();
    void ChangeLanguageDown();

private:
    void ApplySelected();
};

}  // namespace Kestrune
