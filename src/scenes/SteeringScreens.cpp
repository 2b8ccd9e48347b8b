/*
 * Builds the follow view's movement buttons and the on-screen joystick, and connects them to the
 * components that act on them. Clicks in the movement panel go to one HorseAnimatorUIParent, which
 * joins the view's panel groups at the end. The joystick's knob is handed to TouchJoystick, which
 * is handed to DirectionalInput together with the follow and main views. Those views are looked up
 * by name once, so they must be in the manager before BuildJoystick runs.
 */
#include "scenes/SteeringScreens.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "world/DirectionalInput.h"
#include "world/FollowView.h"
#include "world/HorseAnimatorUIParent.h"
#include "world/JoyDragDrop.h"
#include "world/JoystickVisibility.h"
#include "world/TouchJoystick.h"

namespace Kestrune {

using engine::GameObject;
using engine::i18n::Term;

namespace {

// The handler's type is deduced, so methods with different return types can be bound, whereas
// Arrow accepts only void ones.
template <class Handler>
engine::ui::Button* PanelButton(GameObject* parent, std::string name, std::string_view term,
                                HorseAnimatorUIParent* panel, Handler handler) {
    engine::ui::Button* button = FadedButton(parent, std::move(name), term);
    button->onClick.Add(CallWhileAlive(panel, handler));
    return button;
}

// An arrow sits in a holder whose children walk in and out on their own.
engine::ui::Button* Arrow(GameObject* panelObject, std::string name, std::string_view term,
                          HorseAnimatorUIParent* panel, void (HorseAnimatorUIParent::*handler)()) {
    GameObject* holder = Faded(panelObject, std::move(name));
    engine::ui::Button* arrow = FadedButton(holder, "Arrow", term);
    // The arrow is switched on at full alpha, so whether it can be seen is decided by the holder,
    // which is the part that fades.
    arrow->Owner().SetActive(true);
    arrow->Owner().GetComponent<engine::ui::Widget>()->SetAlpha(1);
    arrow->onClick.Add(CallWhileAlive(panel, handler));
    return arrow;
}

}  // namespace

void BuildMovementPanel(UIView* followView) {
    // Without a follow view there is nothing to attach to, and no panel is built.
    if (!followView) return;
    GameObject* panelObject = Node(&followView->Owner(), "Movement");
    auto* panel = panelObject->AddComponent<HorseAnimatorUIParent>();
    // The cast gives null if the view is of another type; the panel and its buttons are still
    // built.
    panel->followView = dynamic_cast<FollowView*>(followView);
    panel->previousArrow = Arrow(panelObject, "Previous", Term("Previous"), panel,
                                 &HorseAnimatorUIParent::PreviousMovementSpeed);
    GameObject* speed = Faded(panelObject, "Speed");
    panel->moveSpeedLabel = TermLabel(speed, "Text", {});
    panel->nextArrow =
        Arrow(panelObject, "Next", Term("Next"), panel, &HorseAnimatorUIParent::NextMovementSpeed);
    PanelButton(panelObject, "Howl", Term("Howl"), panel, &HorseAnimatorUIParent::PerformHowl);
    PanelButton(panelObject, "Emote", Term("Emote"), panel, &HorseAnimatorUIParent::PerformPersonalityAnim);
    PanelButton(panelObject, "Fly", Term("Fly"), panel, &HorseAnimatorUIParent::SwitchFlight);
    PanelButton(panelObject, "LieDown", Term("Lie Down"), panel, &HorseAnimatorUIParent::LieDownSwitch);
    // The view lists the panel as one of its groups, so the panel is handled along with the view.
    followView->uiParents.emplace_back(panel);
}

void BuildJoystick(GameObject* uiRoot, const MainSceneUIManager& manager) {
    GameObject* holder = Node(uiRoot, "JoystickHolder");
    GameObject* base = Node(holder, "Joystick");
    base->transform.SetLocalPosition({JOYSTICK_X, JOYSTICK_Y, 0});
    base->GetComponent<engine::ui::Widget>()->size = {120, 120};
    base->AddComponent<engine::ui::Sprite>()->spriteName = "joystick";
    GameObject* knobObject = Node(base, "Knob");
    // Half the base's width and height, so the knob leaves a rim of the base visible around it
    // when centred.
    knobObject->GetComponent<engine::ui::Widget>()->size = {60, 60};
    knobObject->AddComponent<engine::ui::Sprite>()->spriteName = "joystick_knob";
    knobObject->AddComponent<engine::ui::BoxCollider>();
    auto* knob = knobObject->AddComponent<CharacterControl::JoyDragDrop>();
    auto* joystick = base->AddComponent<CharacterControl::TouchJoystick>();
    joystick->stick = knob;
    // This component and the steering sit on the holder, not on the base. Switching the base off
    // therefore leaves both of them on an active object.
    holder->AddComponent<JoystickVisibility>()->joystick = base;

    auto* steering = holder->AddComponent<DirectionalInput>();
    steering->touchJoystick = joystick;
    steering->followView = dynamic_cast<FollowView*>(manager.views.Find(ViewNames::Follow));
    steering->mainView = manager.views.Find(ViewNames::Main);
}

}  // namespace Kestrune
