#pragma once

#include <map>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "wolves/bodies/CharacterModelData.h"
#include "wolves/bodies/WolfModelData.h"

namespace Kestrune {

class ICharModelDataKey;

// The scene's kind-to-looks map, and the builder of a body's looks from a key.
class WolfModelDataHolder : public engine::Component {
public:
    // While it exists, the level-up rewards read each kind's extra parts from it.
    void OnCreate() override;
    void OnDestroy() override;

    // The kind's looks, or kind 0's when the kind has none.
    const WolfModelData& GetWolfModelData(int kindId) const;
    CharacterModelData CreateCharModelData(const ICharModelDataKey& key) const;

    // Every kind of the shipped looks.
    void FillFromLibrary();

    std::map<int, WolfModelData> wolfModelDataDictionary;

private:
};

}  // namespace Kestrune
