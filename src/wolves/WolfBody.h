#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "wolves/BodyPartNames.h"
#include "wolves/CharacterModelData.h"

namespace engine {
class Animator;
}

namespace Kestrune {

class BodyPart;
class CharacterEntity;

// On every body template: applies a body's looks (parts and their materials) and its personality,
// which the animator reads as the float "personality".
class WolfBody : public engine::Component {
public:
    static constexpr const char* PERSONALITY_PARAMETER = "personality";

    void OnEnable() override;

    // Stores the looks, applies the personality and switches on every named part. Parts not named
    // stay as the template has them.
    void SetModelData(CharacterModelData data);
    // A part the body lacks is left alone.
    void EnableBodyPart(BodyPartNames part, const engine::Material& material);
    void DisableBodyPart(BodyPartNames part);
    // Only while the body is active in the scene; enabling it later applies it.
    void SetWolfPersonality();
    // Cutscene clips change a body's mood with this.
    void UpdatePersonality(Personality personality);

    const std::optional<CharacterModelData>& CharData() const { return charData_; }
    // The owned wolf this body shows, if it shows one: its name and live level for the front end.
    void SetOwnedWolf(std::weak_ptr<const CharacterEntity> wolf) { ownedWolf_ = std::move(wolf); }
    std::shared_ptr<const CharacterEntity> OwnedWolf() const { return ownedWolf_.lock(); }
    engine::Animator* BodyAnimator() const;

    // The template's switchable parts (editor data).
    std::map<BodyPartNames, engine::Ref<BodyPart>> bodyParts;

private:
    void ApplyPersonality(Personality personality);

    std::optional<CharacterModelData> charData_;
    std::weak_ptr<const CharacterEntity> ownedWolf_;
};

}  // namespace Kestrune
