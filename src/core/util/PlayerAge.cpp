/*
 * Reads the stored age answer; Answered tells a stored no from no answer.
 */
#include "core/util/PlayerAge.h"

#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

bool PlayerAge::IsOver13() {
    return platform::ArrayPrefs::GetBool(OVER_13_KEY, false);
}

bool PlayerAge::Answered() {
    return platform::Prefs::Plain().HasKey(OVER_13_KEY);
}

}  // namespace Kestrune
