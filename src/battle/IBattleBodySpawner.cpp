/*
 * Keeps one process-wide spawner pointer, null until set, replaced by each later set.
 */
#include "battle/IBattleBodySpawner.h"

namespace Kestrune {

namespace {
IBattleBodySpawner* installed = nullptr;
}

void IBattleBodySpawner::Set(IBattleBodySpawner* spawner) {
    installed = spawner;
}

IBattleBodySpawner* IBattleBodySpawner::Get() {
    return installed;
}

}  // namespace Kestrune
