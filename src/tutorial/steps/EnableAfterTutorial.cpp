/*
 * Releases the listed buttons once the stored flag reads true. OnBegin does so directly if the
 * flag is already set, and OnEnable starts a polling routine if it is not. A flag that was never
 * written counts as not complete.
 */
#include "tutorial/steps/EnableAfterTutorial.h"

#include "engine/GameObject.h"
#include "platform/PreferenceStores.h"
#include "tutorial/steps/TutorialEvent.h"
#include "ui/widgets/ButtonChecks.h"

namespace Kestrune {

bool EnableAfterTutorial::TutorialIsNotRunning() {
    return platform::Prefs::Second().GetBool("TutorialIsComplete", false);
}

void EnableAfterTutorial::OnEnable() {
    if (!TutorialIsNotRunning()) StartRoutine(CheckIfTutorialFinished());
}

void EnableAfterTutorial::OnBegin() {
    if (TutorialIsNotRunning()) EnableUIElements();
}

// Sets fixed values, so a second call changes nothing; references that no longer resolve are
// skipped.
void EnableAfterTutorial::EnableUIElements() {
    for (auto& ref : uiElementsToEnable) {
        ButtonChecks* checks = ref.Get();
        if (!checks) continue;
        checks->disableButton = false;
        checks->Owner().SetActive(true);
    }
}

engine::Routine EnableAfterTutorial::CheckIfTutorialFinished() {
    for (;;) {
        // Waits before reading, since OnEnable has only just found the flag unset.
        co_await engine::WaitSeconds(POLL_SECONDS);
        if (TutorialIsNotRunning()) {
            EnableUIElements();
            co_return;
        }
    }
}

void WolfEvoEventTutorialController::OnBegin() {
    if (TutorialEvent* event = tutorialEvent.Get()) event->StartEvent();
}

}  // namespace Kestrune
