#pragma once

#include <memory>
#include <vector>

#include "battle/IBattleEntityData.h"

namespace Kestrune {

// One side's combatant data in spawn order. The list never holds a null entry.
class BattleTeamEntityData {
public:
    // Three combatants built from the one record.
    explicit BattleTeamEntityData(const std::shared_ptr<IBattleEntityData>& data);
    // Each given entry in this order, the centre first; a null one is skipped.
    BattleTeamEntityData(std::shared_ptr<IBattleEntityData> center,
                         std::shared_ptr<IBattleEntityData> foremost,
                         std::shared_ptr<IBattleEntityData> back);
    // The non-null entries among the list's first three; entries from the fourth on are ignored.
    explicit BattleTeamEntityData(const std::vector<std::shared_ptr<IBattleEntityData>>& datas);

    const std::vector<std::shared_ptr<IBattleEntityData>>& BattleEntityDatas() const {
        return battleEntityDatas_;
    }
    // Null entries are dropped.
    void SetBattleEntityDatas(std::vector<std::shared_ptr<IBattleEntityData>> datas);

private:
    std::vector<std::shared_ptr<IBattleEntityData>> battleEntityDatas_;
};

}  // namespace Kestrune
