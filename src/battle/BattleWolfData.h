#pragma once

#include <memory>

#include "battle/IBattleEntityData.h"

namespace Kestrune {

class CharacterEntity;

// A wolf as a combatant: the owned or generated `CharacterEntity` itself, read and written through,
// so what the battle changes is the wolf's own data. Its body comes from the installed
// `IBattleBodySpawner`.
class BattleWolfData : public IBattleEntityData {
public:
    // Null for no wolf, so a team built from it skips the entry.
    static std::shared_ptr<IBattleEntityData> For(std::shared_ptr<CharacterEntity> wolf);

    explicit BattleWolfData(std::shared_ptr<CharacterEntity> wolf);  // wolf not null

    const Kestrune::AbilitySet& AbilitySet() const override;
    Kestrune::AbilitySet& AbilitySet() override;
    const Kestrune::Attributes& Attributes() const override;
    Kestrune::Attributes& Attributes() override;

    BattleEntityController* SpawnBattleEntity(const engine::Vector3& position,
                                              const engine::Quaternion& rotation) override;

    std::shared_ptr<CharacterEntity> Wolf() const override { return wolf_; }

private:
    std::shared_ptr<CharacterEntity> wolf_;  // never null
};

}  // namespace Kestrune
