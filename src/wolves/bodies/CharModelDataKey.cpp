/*
 * Fills a body key from plain values, drawing the personality when none is given.
 */
#include "wolves/bodies/CharModelDataKey.h"

#include "wolves/roster/PersonalityEnumEntries.h"

namespace Kestrune {

// Drawn once here, so reading the key never redraws it.
CharModelDataKey::CharModelDataKey(int charID, int level)
    : CharModelDataKey(charID, EnumUtility::GetRandomEnum<Kestrune::Personality>(), level) {}

CharModelDataKey::CharModelDataKey(int charID, Kestrune::Personality personality, int level)
    : charID(charID), personality(personality), level(level) {}

}  // namespace Kestrune
