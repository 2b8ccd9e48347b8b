#pragma once

#include <filesystem>

#include "engine/Prefabs.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/render/RenderSettings.h"

namespace test {

// The engine's process-wide state a test may change: registered prefabs and state behaviours, the
// asset libraries with their remembered failed lookups, and the language. Each test starts with
// empty caches and no term tables, and whatever it registered or switched is put back when it
// ends, so tests pass in one process in any order.
class SharedStateScope {
public:
    SharedStateScope()
        : prefabs_(engine::Prefabs::Snapshot()),
          behaviours_(engine::StateBehaviourRegistry::Snapshot()),
          controllerDirectory_(engine::AnimatorControllerLibrary::Directory()),
          particleDirectory_(engine::ParticleEffectLibrary::Directory()) {
        Forget();
    }
    ~SharedStateScope() {
        engine::Prefabs::Restore(std::move(prefabs_));
        engine::StateBehaviourRegistry::Restore(std::move(behaviours_));
        engine::AnimatorControllerLibrary::SetDirectory(controllerDirectory_);
        engine::ParticleEffectLibrary::SetDirectory(particleDirectory_);
        Forget();
    }
    SharedStateScope(const SharedStateScope&) = delete;
    SharedStateScope& operator=(const SharedStateScope&) = delete;

private:
    static void Forget() {
        engine::AnimatorControllerLibrary::Clear();
        engine::ParticleEffectLibrary::Clear();
        engine::i18n::Localization::Shared().Reset();
        engine::RenderSettings::SetFog(false);
    }

    engine::Prefabs::Registry prefabs_;
    engine::StateBehaviourRegistry::Factories behaviours_;
    std::filesystem::path controllerDirectory_;
    std::filesystem::path particleDirectory_;
};

}  // namespace test
