#pragma once

#include <cstdint>

#include "abilities/Personality.h"
#include "engine/Component.h"
#include "platform/RpcTarget.h"

namespace Kestrune {

class CharacterEntity;
class IWolfBodyLooks;

// The room side of a wolf body: its owner sends the body's looks (kind, level, personality) to the
// others once, buffered, so players who join later see them too; every other copy builds the same
// looks when the call arrives.
class NetworkWolfBody : public engine::Component {
public:
    static constexpr const char* CHANGE_MODEL_DATA_RPC = "ChangeModelDataRPC";
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 30;

    // Puts the wolf's looks on this body and sends them to the others.
    bool SetModelDataNetwork(const CharacterEntity& wolf);
    // A call that arrived for this copy: taken only from the body's owner with a level and personality
    // in range; anything else is logged and changes nothing.
    void ChangeModelDataRPC(const platform::RpcCall& call);

    // The looks last put on this copy.
    int KindId() const { return kindId_; }
    int Level() const { return level_; }
    Personality WolfPersonality() const { return personality_; }
    bool HasLooks() const { return level_ > 0; }

    void OnCreate() override;

private:
    bool Apply(int kindId, Personality personality, int level);

    int kindId_ = 0;
    int level_ = 0;
    Personality personality_ = Personality::Alpha;
};

// The scene's looks builder, or null (logged once per call site's need).
IWolfBodyLooks* FindWolfBodyLooks();

}  // namespace Kestrune
