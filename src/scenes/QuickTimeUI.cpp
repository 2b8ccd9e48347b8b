/*
 * Builds the on-screen pieces of quick-time prompts in code: a layer at the screen's centre with a
 * tap bar, an area for dots and two sound sources, all handed to a handler component. A second
 * handler for battles copies those references, so the layer has to be built first. Dots are not
 * part of the layer; they come from two templates registered by name, and both templates share one
 * build function.
 */
#include "scenes/QuickTimeUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "qte/DotHandler.h"
#include "qte/QTEAssetLibrary.h"
#include "qte/QTEBarUI.h"
#include "qte/QTEHandlerMain.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::Vector2;

// The screen is 1280 by 720 UI pixels; the quick-time layer sits in its middle.
const engine::Vector3 SCREEN_CENTRE{640, 360, 0};
// Length of the frame. The background and the tap collider add 60 to it, so both are 660 by 90 and
// taps just outside the visible frame still count.
constexpr float BAR_LENGTH = 600;
// Centred on a 1280 by 720 screen, this leaves 190 pixels free at each side and 150 above and
// below.
const Vector2 DOT_AREA{900, 420};
const Vector2 DOT_SIZE{64, 64};
// The ring sprite has the dot's size, so at scale 3 it spans 192 pixels and closes to 64, the
// dot's own edge.
constexpr float RING_START_SCALE = 3;

engine::ui::Sprite* SpriteNode(GameObject* parent, const char* name, const char* sprite, Vector2 size) {
    GameObject* object = engine::CreateObject(name, parent);
    auto* widget = object->AddComponent<engine::ui::Sprite>();
    widget->spriteName = sprite;
    widget->size = size;
    return widget;
}

// The sprites are created back to front: background, frame, fill, target, needle. Only the frame
// gets a collider, and it is also the bar's main widget.
QTE::QTEBarUI* BuildBar(GameObject* parent) {
    GameObject* barObject = engine::CreateObject("Bar", parent);
    auto* bar = barObject->AddComponent<QTE::QTEBarUI>();
    bar->backgroundSprite = SpriteNode(barObject, "Background", "qte_bar_back", {BAR_LENGTH + 60, 90});
    engine::ui::Sprite* frame = SpriteNode(barObject, "Frame", "qte_bar", {BAR_LENGTH, 40});
    frame->Owner().AddComponent<engine::ui::BoxCollider>()->size = Vector2(BAR_LENGTH + 60, 90);
    bar->widget = frame;
    engine::ui::Sprite* fill = SpriteNode(barObject, "Fill", "qte_bar_fill", {0, 40});
    // Zero width and x = -300, half the length left of the centre: the fill starts empty at the
    // left end.
    fill->OwnerTransform().SetLocalPosition({-BAR_LENGTH * 0.5f, 0, 0});
    bar->fillBar.sprite = fill;
    bar->targetPoint.sprite = SpriteNode(barObject, "Target", "qte_target", {24, 56});
    bar->needle.sprite = SpriteNode(barObject, "Needle", "qte_needle", {8, 64});
    // Hidden once wired, so the bar stays off the screen until something activates it.
    barObject->SetActive(false);
    return bar;
}

// The part up to the early return is common to both dots; a ring dot goes on to get its timing
// asset and a closing ring with its own collider and trigger.
GameObject* BuildDot(GameObject* parent, bool withRing) {
    GameObject* object = engine::CreateObject(withRing ? "QTERingDot" : "QTEDot", parent);
    auto* sprite = object->AddComponent<engine::ui::Sprite>();
    sprite->spriteName = "qte_dot";
    sprite->size = DOT_SIZE;
    object->AddComponent<engine::ui::BoxCollider>();
    auto* trigger = object->AddComponent<engine::ui::PressTrigger>();
    auto* dot = object->AddComponent<QTE::DotHandler>();
    dot->uiWidget = sprite;
    dot->eventTrigger = trigger;
    dot->targetSprite = SpriteNode(object, "Target", "qte_dot_target", DOT_SIZE * 0.6f);
    dot->targetTimedOutEffectTemplate = "DotTimedOut";
    if (!withRing) return object;
    dot->movingIn = true;
    dot->QTE = QTE::QTEAssetLibrary::FindRing("RingDot");
    engine::ui::Sprite* ringSprite = SpriteNode(object, "Ring", "qte_ring", DOT_SIZE);
    GameObject* ring = &ringSprite->Owner();
    ring->AddComponent<engine::ui::BoxCollider>();
    ring->AddComponent<engine::ui::PressTrigger>();
    auto* scale = ring->AddComponent<engine::ui::TweenScale>();
    scale->from = engine::Vector3(RING_START_SCALE);
    scale->to = engine::Vector3(1);
    auto* colour = ring->AddComponent<engine::ui::TweenColor>();
    colour->from = engine::Color{1, 1, 1, 1};
    colour->to = engine::Color{0.2f, 1, 0.2f, 1};
    // Repeats the tween's start value on the transform, so the ring already has its large size
    // before the tween first writes a scale.
    ring->transform.SetLocalScale(engine::Vector3(RING_START_SCALE));
    dot->ring = ring;
    return object;
}

}  // namespace

QTE::QTEHandlerMain* BuildQuickTimeUI(GameObject* uiRoot) {
    GameObject* layer = engine::CreateObject("QuickTime", uiRoot);
    layer->transform.SetLocalPosition(SCREEN_CENTRE);
    auto* handler = layer->AddComponent<QTE::QTEHandlerMain>();
    handler->successAudio = engine::CreateObject("SuccessAudio", layer)->AddComponent<engine::AudioSource>();
    handler->failureAudio = engine::CreateObject("FailureAudio", layer)->AddComponent<engine::AudioSource>();
    handler->barComponents = BuildBar(layer);
    GameObject* dots = engine::CreateObject("Dots", layer);
    dots->AddComponent<engine::ui::Widget>()->size = DOT_AREA;
    handler->DotParent = dots;
    return handler;
}

// The references are copied once, at this call; a later change to a field of the layer's handler
// does not reach this one. The new object is a child of the layer's object.
QTE::QTEHandlerMain* BuildBattleQuickTime(QTE::QTEHandlerMain& layerHandler) {
    auto* handler =
        engine::CreateObject("BattleHandler", &layerHandler.Owner())->AddComponent<QTE::QTEHandlerMain>();
    handler->successAudio = layerHandler.successAudio;
    handler->failureAudio = layerHandler.failureAudio;
    handler->barComponents = layerHandler.barComponents;
    handler->DotParent = layerHandler.DotParent;
    return handler;
}

void RegisterQuickTimePrefabs() {
    engine::Prefabs::Register("QTEDot", [](GameObject* parent) { return BuildDot(parent, false); });
    engine::Prefabs::Register("QTERingDot", [](GameObject* parent) { return BuildDot(parent, true); });
}

}  // namespace Kestrune
