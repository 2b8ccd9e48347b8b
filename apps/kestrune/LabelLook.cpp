/*
 * Adds a `look` section listing the name labels that hang over wolves. On each `look` it finds the
 * text displayer, walks its labels, and builds one line from the label's target, its overlay and
 * its visibility. Nothing is cached, so the text always reflects the scene at that moment.
 */
#include "LabelLook.h"

#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/RoomView.h"
#include "ui/widgets/LevelStars.h"
#include "ui/widgets/UIFollowTarget.h"
#include "world/FollowTextDisplayer.h"
#include "world/PlayerNameOverlay.h"

namespace kestrune_app {

namespace {

// Ownership comes from the RoomView on the body: none means no player, the local one is "own
// wolf", and others are told apart by actor number.
std::string OwnerOf(const engine::GameObject& body) {
    const auto* view = body.GetComponent<platform::RoomView>();
    if (!view) return "no player";
    return view->IsMine() ? "own wolf" : "player " + std::to_string(view->OwnerActorNumber());
}

// Counts the direct children whose sprite is named `star_filled`. The comparison adds 1 or 0, so
// two filled stars and one with another sprite give 2; children without a sprite are skipped.
int FilledStars(const Kestrune::PlayerNameOverlay& overlay) {
    const Kestrune::LevelStars* stars = overlay.evolutionLevelStars.Get();
    if (!stars) return 0;
    int filled = 0;
    for (const engine::Transform* star : stars->OwnerTransform().Children())
        if (const auto* sprite = star->Owner().GetComponent<engine::ui::Sprite>())
            filled += sprite->spriteName == std::string("star_filled");
    return filled;
}

std::string DescribeLabels(FrontEnd& frontEnd) {
    auto* displayer = frontEnd.Engine().FindObjectOfType<Kestrune::FollowTextDisplayer>();
    if (!displayer) return {};
    std::string text;
    for (Kestrune::UIFollowTarget* label : displayer->TextDisplays()) {
        const engine::GameObject* body = label->target.Get();
        const auto* overlay = label->Owner().GetComponent<Kestrune::PlayerNameOverlay>();
        // A label without a living target or without a name overlay is left out, since the line
        // needs both.
        if (!body || !overlay) continue;
        const engine::ui::Label* name = overlay->nameLabel.Get();
        // A label counts as shown only when its object is active, the component is enabled and it
        // reports itself visible; any one of these failing makes it "hidden".
        const bool shown = label->Owner().ActiveInHierarchy() && label->Enabled() && label->IsVisible();
        text += "  '" + body->Name() + "' (" + OwnerOf(*body) + "): \"" + (name ? name->PlainText() : "") +
                "\" | " + std::to_string(FilledStars(*overlay)) + " stars | " + (shown ? "shown" : "hidden") +
                "\n";
    }
    // The heading is added only when at least one line was written, so an empty section prints
    // nothing.
    return text.empty() ? text : "name labels:\n" + text;
}

}  // namespace

void AddLabelLook(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeLabels(frontEnd); });
}

}  // namespace kestrune_app
