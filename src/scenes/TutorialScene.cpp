#include "scenes/TutorialScene.h"

#include "app/MainSceneEventController.h"
#include "app/OversightModel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "scenes/UiBuilders.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PointingArrow.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/daily/DailyRewardTimer.h"

namespace Kestrune {

TutorialEventHolder* BuildMainTutorial(engine::GameObject* uiRoot, engine::Camera* mainCamera) {
    engine::GameObject* speech = Node(uiRoot, "TutorialDialogue");
    auto* dialogue = speech->AddComponent<TutorialDialogue>();
    dialogue->belongsToView = true;
    dialogue->titleLabel = TermLabel(Faded(speech, "Title"), "Label", {});
    dialogue->dialogueLabel = TermLabel(Faded(speech, "Text"), "Label", {});

    engine::GameObject* arrowObject = Node(uiRoot, "PointingArrow");
    Faded(arrowObject, "ArrowSprite")->AddComponent<engine::ui::Sprite>()->spriteName = "tutorial_arrow";
    auto* arrow = arrowObject->AddComponent<PointingArrow>();
    arrow->gameCamera = mainCamera;
    arrowObject->SetActive(false);

    FadedButton(uiRoot, "TutorialSkipButton", "Tutorial/Skip");

    engine::GameObject* holderObject = engine::CreateObject("TutorialEventHolder");
    auto* holder = holderObject->AddComponent<TutorialEventHolder>();
    holder->dataKeyPrefix = "TutorialEventHolder_";
    engine::GameObject* eventObject = engine::CreateObject("TutorialMainScene", holderObject);
    auto* event = eventObject->AddComponent<TutorialEvent>();
    event->uniqueEventName = "tutorialmainscene";
    // No lessons yet: the event completes as soon as it starts.
    event->cleanupFrame = engine::CreateObject("Cleanup", eventObject)->AddComponent<TutorialEventFrame>();
    return holder;
}

void BuildMainTutorialHandOff(TutorialEventHolder* holder, engine::GameObject* uiRoot,
                              MainSceneUIManager* mainUI) {
    if (!holder || !uiRoot) return;
    engine::Engine& engine = engine::Engine::Get();
    auto* controller =
        engine::CreateObject("MainSceneEventController")->AddComponent<MainSceneEventController>();
    controller->eventHolder = holder;
    controller->mainUI = mainUI;
    controller->oversightModel = engine.FindObjectOfType<OversightModel>(true);
    controller->dailyRewardTimer = engine.FindObjectOfType<DailyRewardTimer>(true);
    if (engine::Transform* skip = uiRoot->transform.Find("TutorialSkipButton")) {
        controller->tutorialSkipButton = &skip->Owner();
        if (auto* button = skip->Owner().GetComponent<engine::ui::Button>())
            button->onClick.Add(CallWhileAlive(controller, &MainSceneEventController::SkipTutorial));
    }
}

}  // namespace Kestrune
