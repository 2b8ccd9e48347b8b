/*
 * Builds a label from the template: instantiates it, fills in text, colours and stars through its
 * PlayerNameOverlay, then attaches the script that makes it follow its target. Text arrives either
 * as literal text, which is shortened and escaped, or as a term to be localized. A template that
 * cannot be instantiated gives null.
 */
#include "world/FollowTextGenerator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"
#include "ui/widgets/UIFollowTarget.h"
#include "world/PlayerNameOverlay.h"

namespace Kestrune {

// Counts characters rather than bytes by stepping over UTF-8 continuation bytes, so the cut never
// falls inside a character: "aéb" is four bytes but three characters, with end moving 1, 3, 4. The
// cut comes before the escaping, so added escape characters do not count towards the limit and no
// escape is split.
std::string FollowTextGenerator::LiteralText(std::string_view text) {
    std::size_t end = 0;
    std::size_t characters = 0;
    while (end < text.size() && characters < MAX_NAME_LENGTH) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return engine::ui::EscapeMarkup(text.substr(0, end));
}

UIFollowTarget* FollowTextGenerator::AddLabelToTransform(engine::GameObject& target, std::string_view text,
                                                         bool treatTermAsText,
                                                         std::optional<engine::Color> top,
                                                         std::optional<engine::Color> bottom,
                                                         int evolutionLevel) {
    engine::GameObject* object = engine::Prefabs::Instantiate(followUILabelPrefab, followTextParent.Get());
    if (!object) return nullptr;
    // Named after the object it follows: a player's text never becomes part of an object's name.
    object->SetName("FollowLabel_" + target.Name());
    if (auto* label = object->GetComponent<PlayerNameOverlay>()) {
        SetText(*label, text, treatTermAsText);
        SetLabelColours(*label, top, bottom);
        // The level can be a number published by another player, so it is held between 0 and
        // MAX_STARS.
        if (LevelStars* stars = label->evolutionLevelStars.Get())
            stars->SetNumberOfStars(std::clamp(evolutionLevel, 0, MAX_STARS));
    } else {
        // The label is still returned and follows its target, but without text, colours or stars
        // being set.
        engine::Log::Error("The name label template " + followUILabelPrefab + " has no PlayerNameOverlay");
    }
    return AddFollowTargetScript(*object, target);
}

void FollowTextGenerator::SetText(PlayerNameOverlay& label, std::string_view text, bool treatTermAsText) {
    DynamicLocalizedUILabel* localized = label.nameLabelLocalized.Get();
    if (!localized) return;
    if (treatTermAsText)
        localized->SetText(LiteralText(text));
    else
        localized->SetTextFromTerm(text);
}

void FollowTextGenerator::SetLabelColours(PlayerNameOverlay& label, std::optional<engine::Color> top,
                                          std::optional<engine::Color> bottom) {
    engine::ui::Label* name = label.nameLabel.Get();
    if (!name) return;
    // The two ends differ when no colour is given: the top is set to a default Color, while the
    // bottom keeps what the template has.
    name->gradientTop = top.value_or(engine::Color{});
    if (bottom) name->gradientBottom = *bottom;
}

UIFollowTarget* FollowTextGenerator::AddFollowTargetScript(engine::GameObject& label,
                                                           engine::GameObject& target) {
    // These are the generator's own settings. FollowTextDisplayer replaces the game camera and the
    // height right after, while the UI camera stays as set here.
    auto* follow = label.AddComponent<UIFollowTarget>();
    follow->target = &target;
    follow->gameCamera = gameCamera;
    follow->uiCamera = uiCamera;
    follow->ChangeYOffset(yOffset);
    return follow;
}

}  // namespace Kestrune
