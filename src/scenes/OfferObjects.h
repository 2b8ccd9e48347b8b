#pragma once

namespace engine {
class Engine;
class GameObject;
}

namespace Kestrune {

class TutorialEventHolder;
class UIView;

// The main scene's offers as the editor lays them out: the offer groups of assets/offer_groups.json
// with their chest offers, the shared offer-group popup with its offer panel, the offer button list
// on the Main screen, the controller, the trigger listener (on the main tutorial and the level-up
// popup), the developer's test key, and the adapters that give the offers the limited-time event
// screen, the chest opening and the buy-gems popup. After the store, the chests, the event screen and
// the main tutorial; before the analytics loggers are wired, which listen to the offers.
void BuildOfferServices(engine::GameObject* uiRoot, UIView* mainView, const TutorialEventHolder* tutorials);
// Holds back, in the offers built from now on, what the trigger listener opens by itself (the start's
// draw, the skip's group, the level-up draws): for scripted play and tests not about offers. Players
// get the draws; the groups are listed either way.
void HoldOfferDraws(bool held);
bool OfferDrawsHeld();
// The offers' services of that scene, for its table.
void RegisterOfferServices(engine::Engine& scene);
// The template of one offer group's button in the list.
void RegisterOfferTemplates();

}  // namespace Kestrune
