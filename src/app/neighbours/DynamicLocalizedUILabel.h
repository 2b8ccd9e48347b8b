#pragma once

#include <string>
#include <string_view>

#include "app/neighbours/LocalizationManager.h"
#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the UI kit's localized label: keeps its term and the text shown for it.
class DynamicLocalizedUILabel : public engine::Component {
public:
    void SetTerm(std::string_view newTerm) {
        term = std::string(newTerm);
        text = LocalizationManager::GetTermTranslation(term);
    }

    std::string term;
    std::string text;
};

}  // namespace Kestrune
