/*
 * Keeps the saved marks that separate a first-run player from a known one, through three
 * preference interfaces: Prefs::Plain, Prefs::Second and ArrayPrefs. WipeUnlessPurchased reads the
 * purchase flag, then either writes the marks through MarkKnownPlayer or clears the preferences.
 * The class holds no state, so its answers come from the stores at each call.
 */
#include "app/MainTutorialStage.h"

#include <string>

#include "abilities/AbilityCardBank.h"
#include "app/OversightModel.h"
#include "core/time/PreferencesUtility.h"
#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "services/store/IAPController.h"

namespace Kestrune {

bool MainTutorialStage::HasPurchased() {
    return platform::Prefs::Second().GetBool(IAPController::IAP_PURCHASED_KEY, false);
}

void MainTutorialStage::MarkKnownPlayer() {
    platform::Prefs::Plain().SetString(MODE_KEY, GAME);
    platform::ArrayPrefs::SetBool(STORY_COMPLETE_KEY, true);
    platform::ArrayPrefs::SetBool(PLAYER_NAME_SET_KEY, true);
    platform::Prefs::Second().SetBool(TUTORIAL_COMPLETE_KEY, true);
}

bool MainTutorialStage::WipeUnlessPurchased(std::string_view why) {
    // The flag is read before anything is cleared, since a wipe may take it away too.
    if (HasPurchased()) {
        engine::Log::Info("Kept the save of a player who bought something although " + std::string(why));
        MarkKnownPlayer();
        return false;
    }
    engine::Log::Info("The save is wiped: " + std::string(why));
    PreferencesUtility::ClearPreferences();
    return true;
}

void MainTutorialStage::AddBaseAbilityCards(OversightModel* oversightModel) {
    AbilityCardBank* bank = oversightModel ? oversightModel->GetAbilityCardBank() : nullptr;
    if (!bank) {
        engine::Log::Error("No ability card bank to add the base ability cards to");
        return;
    }
    bank->AddBaseAbilityCards();
}

}  // namespace Kestrune
