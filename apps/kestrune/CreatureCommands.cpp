/*
 * Builds two blocks of text for `look` from the live scene, without changing it. Each provider
 * looks its objects up again on every call and returns an empty string when they are absent, which
 * leaves its block out. A creature's line ends in something the player can act on: the tap path of
 * its overlay, or else a screen point whose touch leads the wolf nearer. The helpers split this
 * into what a creature is, whether its overlay can be tapped and where a touch would land.
 */
#include "CreatureCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd.h"
#include "core/util/EnumUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/Widget.h"
#include "world/AnimalPrey.h"
#include "world/Area.h"
#include "world/AreaUnlockData.h"
#include "world/CreatureKinds.h"
#include "world/PlayerSpawner.h"
#include "world/PreyMonitor.h"
#include "world/PreyOverlay.h"

namespace kestrune_app {

namespace {

// As far as the overhead camera sees from the wolf.
constexpr float NEAR_DISTANCE = 30;

std::string KindOf(const Kestrune::AnimalPrey& creature) {
    return std::string(creature.isPrey ? Kestrune::CreatureKinds::PreyName(creature.preyType)
                                       : Kestrune::CreatureKinds::AnimalName(creature.animalType));
}

// The overlay's button, while the screen shows it (a tap on a hidden one is taken by nothing).
const engine::ui::Button* ShownOverlayButton(const Kestrune::AnimalPrey& creature) {
    const Kestrune::PreyOverlay* overlay = creature.Overlay();
    const engine::ui::Button* button = overlay ? overlay->PreyButton() : nullptr;
    if (!button || !button->IsActiveAndEnabled()) return nullptr;
    // One visible widget under the button's object is enough. An active button whose widgets are
    // all invisible counts as not shown.
    for (const engine::ui::Widget* widget : button->Owner().GetComponentsInChildren<engine::ui::Widget>())
        if (widget->IsVisible()) return button;
    return nullptr;
}

std::string OverlayPath(const Kestrune::AnimalPrey& creature) {
    const engine::ui::Button* button = ShownOverlayButton(creature);
    if (!button) return "no overlay shown";
    // Overlay() cannot be null here: ShownOverlayButton returns a button only after it has found
    // an overlay to take it from.
    return "tap Overlays/" + creature.Overlay()->Owner().Name() + "/" + button->Owner().Name();
}

// A point behind the camera can still project to x and y inside the screen, so z must be positive
// too. The margin is in pixels: with a width of 800 and a margin of 24, x may run from 24 up to
// just below 776.
bool OnScreen(const engine::Vector3& screen, const engine::Camera& camera, float margin) {
    return screen.z > 0 && screen.x >= margin && screen.y >= margin &&
           screen.x < static_cast<float>(camera.PixelWidth()) - margin &&
           screen.y < static_cast<float>(camera.PixelHeight()) - margin;
}

// A point of the screen on the ground between the wolf and the creature, as far towards the creature
// as the camera sees and clear of widgets: a touch there walks the wolf its way.
std::optional<engine::Vector2> TouchTowards(const engine::Camera& camera, const engine::Vector3& from,
                                            const engine::Vector3& to) {
    constexpr float MARGIN = 24;
    constexpr int STEPS = 40;
    // Goes from the creature (step 40) back towards the wolf, so the first point that passes is
    // the farthest one usable. For a creature 20 m away, step 30 is the point 15 m from the wolf.
    // Step 0, the wolf's own place, is not tried.
    for (int step = STEPS; step > 0; --step) {
        const engine::Vector3 ground = from + (to - from) * (static_cast<float>(step) / STEPS);
        const engine::Vector3 screen = camera.WorldToScreenPoint(ground);
        if (!OnScreen(screen, camera, MARGIN)) continue;
        // Floored before the hit test, so the pixel tested is the same whole pixel that
        // DescribeCreatures prints.
        const engine::Vector2 point(std::floor(screen.x), std::floor(screen.y));
        if (engine::ui::UIInput::HitTest(point)) continue;
        return point;
    }
    return std::nullopt;
}

std::string DescribeCreatures() {
    engine::Engine* engine = engine::Engine::Current();
    auto* monitor = engine ? engine->FindObjectOfType<Kestrune::PreyMonitor>() : nullptr;
    Kestrune::PlayerSpawner* spawner = engine::Service<Kestrune::PlayerSpawner>::Find();
    const engine::GameObject* wolf = spawner ? spawner->PlayerHorse() : nullptr;
    // An empty result drops the section, which differs from the "none" below: that one means a
    // wolf is there with no creature near it.
    if (!monitor || !wolf) return {};
    struct Near {
        float distance;
        std::string line;
    };
    std::vector<Near> near;
    for (Kestrune::AnimalPrey* creature : monitor->Preys()) {
        const float distance =
            glm::length(creature->OwnerTransform().Position() - wolf->transform.Position());
        if (distance > NEAR_DISTANCE) continue;
        const engine::Vector3 at = creature->OwnerTransform().Position();
        const engine::Camera* camera = engine::Camera::Main();
        std::string where;
        // A shown overlay can be tapped even if the creature's own point is off the screen, so
        // such a creature takes the other branch. So does each creature when there is no main
        // camera to project with.
        if (camera && !OnScreen(camera->WorldToScreenPoint(at), *camera, 0) &&
            !ShownOverlayButton(*creature)) {
            char far[64];
            std::snprintf(far, sizeof far, "off screen, %.0f m away", distance);
            where = far;
            if (const auto touch = TouchTowards(*camera, wolf->transform.Position(), at))
                where += ", touch " + std::to_string(static_cast<int>(touch->x)) + " " +
                         std::to_string(static_cast<int>(touch->y)) + " walks towards it";
        } else {
            char close[32];
            std::snprintf(close, sizeof close, "%.1f m, ", distance);
            where = close + OverlayPath(*creature);
        }
        char text[300];
        std::snprintf(text, sizeof text, "  %s %s %s %s", creature->Owner().Name().c_str(),
                      KindOf(*creature).c_str(),
                      std::string(Kestrune::EnumUtility::GetEnumName(creature->CurrentPreyState())).c_str(),
                      where.c_str());
        near.push_back({distance, text});
    }
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    std::string out = "creatures near your wolf:" + std::string(near.empty() ? " none\n" : "\n");
    for (const Near& entry : near) out += entry.line + "\n";
    // The target is named whatever its distance, so it may be one that the list above leaves out.
    if (const Kestrune::AnimalPrey* target = monitor->TargetPrey())
        out += "target: " + target->Owner().Name() + "\n";
    return out;
}

std::string DescribeLockedAreas() {
    engine::Engine* engine = engine::Engine::Current();
    const auto* data = engine ? engine->FindObjectOfType<Kestrune::AreaUnlockData>() : nullptr;
    if (!data) return {};
    std::string locked;
    for (const Kestrune::AreaRow& row : Kestrune::Area::AREA_TABLE) {
        if (data->IsAreaAccessible(row.area)) continue;
        locked += (locked.empty() ? " " : ", ") + std::string(Kestrune::EnvironmentAreaName(row.area)) +
                  " (level " + std::to_string(row.levelRequirement) + ")";
    }
    return "locked areas:" + (locked.empty() ? std::string(" none") : locked) + "\n";
}

}  // namespace

void InstallCreatures(FrontEnd& frontEnd) {
    frontEnd.AddLookSection(DescribeCreatures);
    frontEnd.AddLookSection(DescribeLockedAreas);
}

}  // namespace kestrune_app
