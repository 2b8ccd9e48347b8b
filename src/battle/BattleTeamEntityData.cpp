/*
 * Builds one side's ordered list of combatant data from a single record, three named places or a
 * list, filtering out null entries on every path.
 */
#include "battle/BattleTeamEntityData.h"

#include <algorithm>

namespace Kestrune {

BattleTeamEntityData::BattleTeamEntityData(const std::shared_ptr<IBattleEntityData>& data) {
    // All three entries share one object, so a change made through one shows in the others. A null
    // record gives an empty team.
    if (data) battleEntityDatas_ = {data, data, data};
}

BattleTeamEntityData::BattleTeamEntityData(std::shared_ptr<IBattleEntityData> center,
                                           std::shared_ptr<IBattleEntityData> foremost,
                                           std::shared_ptr<IBattleEntityData> back) {
    // Taking the parameters by address lets each pointer be moved into the list instead of copied.
    for (auto* entry : {&center, &foremost, &back})
        if (*entry) battleEntityDatas_.push_back(std::move(*entry));
}

BattleTeamEntityData::BattleTeamEntityData(const std::vector<std::shared_ptr<IBattleEntityData>>& datas) {
    // The limit is applied before nulls are skipped: from {null, a, b, c} only a and b are taken.
    const std::size_t considered = std::min<std::size_t>(datas.size(), 3);
    for (std::size_t i = 0; i < considered; ++i)
        if (datas[i]) battleEntityDatas_.push_back(datas[i]);
}

void BattleTeamEntityData::SetBattleEntityDatas(std::vector<std::shared_ptr<IBattleEntityData>> datas) {
    // No limit of three applies here; every non-null entry is kept in order.
    std::erase(datas, nullptr);
    battleEntityDatas_ = std::move(datas);
}

}  // namespace Kestrune
