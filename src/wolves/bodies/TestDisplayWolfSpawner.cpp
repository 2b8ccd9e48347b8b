/*
 * Fills a scene with a row of sample display wolves, using the assigned spawner or else the
 * scene's one. Each body is spawned at the origin, given the flying idle list if it has a
 * DisplayHorseAnimator, and then moved to its place.
 */
#include "wolves/bodies/TestDisplayWolfSpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "wolves/bodies/WolfSpawner.h"

namespace Kestrune {

void TestDisplayWolfSpawner::OnBegin() {
    if (!wolfSpawner) wolfSpawner = engine::Service<WolfSpawner>::Find();
    WolfSpawner* spawner = wolfSpawner.Get();
    if (!spawner) {
        engine::Log::Error("TestDisplayWolfSpawner: no wolf spawner; no display wolves");
        return;
    }
    for (int k = 0; k < COUNT; ++k) {
        WolfBody* body = spawner->SpawnDisplayWolf(CharModelDataKey(KIND, LEVEL), nullptr, engine::Vector3(0),
                                                   engine::math::Identity());
        // A failed spawn leaves a gap in the row, since the offset follows k: the body for k = 3
        // stands at 15 either way.
        if (!body) continue;
        if (auto* idle = body->Owner().GetComponent<DisplayHorseAnimator>())
            idle->SetCharacterToAnimate(WolfCharacterAnimDataFactory::GetFlyingWolfAnimationData());
        body->Owner().transform.Translate(engine::Vector3(SPACING * static_cast<float>(k), 0, 0));
    }
}

}  // namespace Kestrune
