/*
 * Looks up model data by kind, personality and level in the scene's holder, either to name the
 * body template to build or to dress a body that already exists. Both paths build the same key, so
 * equal arguments give matching template and looks.
 */
#include "world/WolfBodyLooks.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "wolves/CharModelDataKey.h"
#include "wolves/WolfBody.h"
#include "wolves/WolfModelDataHolder.h"
#include "wolves/WolfPrefab.h"
#include "wolves/WolfSpawner.h"

namespace Kestrune {

namespace {

const WolfModelDataHolder* Holder() {
    const WolfModelDataHolder* holder = WolfModelDataHolder::Instance();
    if (!holder) engine::Log::Error("WolfBodyLooks: the scene has no WolfModelDataHolder");
    return holder;
}

}  // namespace

std::string WolfBodyLooks::BodyTemplateName(int kindId, Personality personality, int level) {
    const WolfModelDataHolder* holder = Holder();
    // Without a holder the caller still gets a usable name, that of the cub.
    if (!holder) return std::string(WolfPrefabName(WolfPrefab::WolfCub));
    const CharacterModelData data = holder->CreateCharModelData(CharModelDataKey(kindId, personality, level));
    return std::string(WolfPrefabName(data.wolfPrefab));
}

bool WolfBodyLooks::ApplyLooks(engine::GameObject& body, int kindId, Personality personality, int level) {
    const WolfModelDataHolder* holder = Holder();
    WolfBody* wolfBody = body.GetComponent<WolfBody>();
    // Both are checked before anything is changed, so a failed call leaves the body as it was.
    if (!holder || !wolfBody) {
        if (!wolfBody) engine::Log::Error("WolfBodyLooks: '" + body.Name() + "' has no WolfBody");
        return false;
    }
    CharacterModelData data = holder->CreateCharModelData(CharModelDataKey(kindId, personality, level));
    // Reads the wings before the next line moves the data away.
    WolfSpawner::SetIsFlyingAnimal(body, data.hasWings());
    wolfBody->SetModelData(std::move(data));
    return true;
}

}  // namespace Kestrune
