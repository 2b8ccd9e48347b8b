#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Links to the maker's web page and the game's forum (addresses from the settings file). Shown only to a
// player who said they are over 13: for anybody else its object is gone before its first frame.
class WebsiteLinker : public engine::Component {
public:
    void GoToSite();
    void GoToForum();

    void OnBegin() override;
};

}  // namespace Kestrune
