#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "wolves/bodies/BodyPartNames.h"
#include "wolves/bodies/CharacterModelData.h"

namespace engine {
class Animator;
}
namespace platform {
struct RpcCall;
}

namespace Kestrune {

class BodyPart;
class CharacterEntity;

// On every body template: applies a body's looks (parts and their materials) and its personality,
// which the animator reads as the float "personality". A body in the room also carries its looks to
// the other players: its owner sends kind, level and personality once, buffered, so players who join
// later see them too, and every other copy builds the same looks when the call arrives.
class WolfBody : public engine::Component {
public:
    static constexpr const char* PERSONALITY_PARAMETER = "personality";
    static constexpr const char* CHANGE_MODEL_DATA_RPC = "ChangeModelDataRPC";
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 30;

    // A body in the room listens for its looks.
    void OnCreate() override;
    void OnEnable() override;

    // Puts the looks on this body, then sends the wolf's kind, level and personality to the others,
    // buffered. False (logged) when the body is not in the room; the looks stay here then.
    bool SetModelDataNetwork(const CharacterEntity& wolf, CharacterModelData data);
    // The looks of a kind, level and personality, built as every body's are, on this copy.
    void ChangeModelDataRPC(int charDataID, int characterLevel, Personality personality);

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
    // A call that arrived for this copy: taken only from the body's owner with a level and personality
    // in range; anything else is logged and changes nothing.
    void ReceiveModelData(const platform::RpcCall& call);

    std::optional<CharacterModelData> charData_;
    std::weak_ptr<const CharacterEntity> ownedWolf_;
};

}  // namespace Kestrune
