/*
 * Forwards the battle's reads and writes to one shared wolf and asks the registered spawner for
 * its body. `For` is the entry that accepts a missing wolf; the accessors and the spawn
 * dereference `wolf_` unchecked.
 */
#include "battle/BattleWolfData.h"

#include "battle/IBattleBodySpawner.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

std::shared_ptr<IBattleEntityData> BattleWolfData::For(std::shared_ptr<CharacterEntity> wolf) {
    if (!wolf) return nullptr;
    return std::make_shared<BattleWolfData>(std::move(wolf));
}

BattleWolfData::BattleWolfData(std::shared_ptr<CharacterEntity> wolf) : wolf_(std::move(wolf)) {}

const Kestrune::AbilitySet& BattleWolfData::AbilitySet() const {
    return wolf_->AbilitySet();
}
Kestrune::AbilitySet& BattleWolfData::AbilitySet() {
    return wolf_->AbilitySet();
}
const Kestrune::Attributes& BattleWolfData::Attributes() const {
    return wolf_->Attributes();
}
Kestrune::Attributes& BattleWolfData::Attributes() {
    return wolf_->Attributes();
}

BattleEntityController* BattleWolfData::SpawnBattleEntity(const engine::Vector3& position,
                                                          const engine::Quaternion& rotation) {
    // Looked up on each call, so the spawner registered at that moment makes the body; with none,
    // the caller gets null.
    IBattleBodySpawner* spawner = engine::Service<IBattleBodySpawner>::Find();
    if (!spawner) {
        engine::Log::Error("No battle body spawner to make a wolf");
        return nullptr;
    }
    return spawner->SpawnWolf(*wolf_, position, rotation);
}

}  // namespace Kestrune
