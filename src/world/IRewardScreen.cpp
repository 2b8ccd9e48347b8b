#include "world/IRewardScreen.h"

#include "engine/Engine.h"

namespace Kestrune {

IRewardScreen* IRewardScreen::Find(engine::Engine& engine) {
    return engine.FindObjectOfType<IRewardScreen>(true);
}

}  // namespace Kestrune
