#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"
#include "ui/widgets/TermWithParameters.h"

namespace Kestrune {

// The look of one page of the chest contents viewer.
struct ChestContentPageParams {
    engine::Color pageColor{1, 1, 1, 1};
    std::string bgSpriteName;  // empty keeps the template's sprite
};

// The look and texts of one page's heading banner; the viewer writes the two texts each time.
struct ChestContentLabelParams {
    TermWithParameters heading{"", std::nullopt};
    std::optional<TermWithParameters> subheadingTermWithParams;
    engine::Color HeadingBannerTint{1, 1, 1, 1};
    engine::Color HeadingtopGradientColor{1, 1, 1, 1};
    engine::Color HeadingBottomGradientColor{1, 1, 1, 1};
    engine::Color HeadingTint{1, 1, 1, 1};
    engine::Color subHeadingtopGradientColor{1, 1, 1, 1};
    engine::Color subHeadingBottomGradientColor{1, 1, 1, 1};
    engine::Color subHeadingTint{1, 1, 1, 1};
};

}  // namespace Kestrune
