#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

namespace QTE {
class QTEHandlerMain;
}

// The main scene's quick-time layer under the UI root: the handler with its bar widget (frame,
// background, needle, target, fill), its dot area and its two sound sources. The bar takes taps
// over its frame, so a tap on it never falls through to the world.
QTE::QTEHandlerMain* BuildQuickTimeUI(engine::GameObject* uiRoot);

// The battle's own handler on that layer ("QuickTime/BattleHandler"), sharing its bar, dots and sounds: a
// hunt and a battle never play at once, and the hunt's difficulty stays with the hunt's handler.
QTE::QTEHandlerMain* BuildBattleQuickTime(QTE::QTEHandlerMain& layerHandler);

// The dot templates the dots events name: "QTEDot" (press any time) and "QTERingDot" (press as its
// ring closes, timed by the ring asset "RingDot").
void RegisterQuickTimePrefabs();

}  // namespace Kestrune
