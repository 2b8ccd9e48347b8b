#pragma once

#include "wolves/roster/ICharModelDataKey.h"

namespace Kestrune {

// A body key made on the spot (display wolves, quest wolves, the loading scene's wolf).
class CharModelDataKey : public ICharModelDataKey {
public:
    // The personality is drawn uniformly from the four.
    CharModelDataKey(int charID, int level);
    CharModelDataKey(int charID, Kestrune::Personality personality, int level);

    int CharID() const override { return charID; }
    int Level() const override { return level; }
    Kestrune::Personality Personality() const override { return personality; }

    int charID = 0;
    Kestrune::Personality personality = Kestrune::Personality::Alpha;
    int level = 1;
};

}  // namespace Kestrune
