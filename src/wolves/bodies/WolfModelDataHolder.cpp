#include "wolves/bodies/WolfModelDataHolder.h"

#include <string>

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/Log.h"
#include "wolves/bodies/WolfModelDataLibrary.h"
#include "wolves/roster/ICharModelDataKey.h"

namespace Kestrune {

void WolfModelDataHolder::OnCreate() {
    // Looked up at each call, so the rewards follow whichever holder the scene has now.
    LevelUpRewardsGenerator::SetBodyPartsSource([](int kindId) {
        std::vector<int> parts;
        if (const WolfModelDataHolder* holder = engine::Service<WolfModelDataHolder>::Find())
            for (const auto& [part, material] : holder->GetWolfModelData(kindId).extraParts.Entries())
                parts.push_back(static_cast<int>(part));
        return parts;
    });
}

void WolfModelDataHolder::OnDestroy() {
    // A later scene's holder may already have taken over.
    if (!engine::Service<WolfModelDataHolder>::Is(this)) return;
    engine::Service<WolfModelDataHolder>::Reset();
    LevelUpRewardsGenerator::SetBodyPartsSource(nullptr);
}

const WolfModelData& WolfModelDataHolder::GetWolfModelData(int kindId) const {
    if (auto it = wolfModelDataDictionary.find(kindId); it != wolfModelDataDictionary.end())
        return it->second;
    if (auto it = wolfModelDataDictionary.find(0); it != wolfModelDataDictionary.end()) return it->second;
    // Without even kind 0 there are no looks to fall back on: plain materials, so a body still builds.
    static const WolfModelData none{};
    engine::Log::Error("WolfModelDataHolder has no looks for kind " + std::to_string(kindId) + " nor kind 0");
    return none;
}

CharacterModelData WolfModelDataHolder::CreateCharModelData(const ICharModelDataKey& key) const {
    CharacterModelData data(GetWolfModelData(key.CharID()),
                            LevelUpRewardsGenerator::CreateLevelUpRewards(key.CharID()), key.Level(),
                            key.Personality());
    data.charID = key.CharID();
    return data;
}

void WolfModelDataHolder::FillFromLibrary() {
    for (int id : WolfModelDataLibrary::KindIds())
        if (const WolfModelData* data = WolfModelDataLibrary::Find(id))
            wolfModelDataDictionary.insert_or_assign(id, *data);
}

}  // namespace Kestrune
