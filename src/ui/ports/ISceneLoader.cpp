/*
 * Holds the scene loader in a function-local weak handle, which reads null until one is set and
 * again once that component is gone.
 */
#include "ui/ports/ISceneLoader.h"

#include "ui/ports/InterfaceRef.h"

namespace Kestrune {

namespace {
InterfaceRef<ISceneLoader>& InstanceRef() {
    static InterfaceRef<ISceneLoader> instance;
    return instance;
}
}  // namespace

ISceneLoader* ISceneLoader::Instance() {
    return InstanceRef().Get();
}

void ISceneLoader::SetInstance(ISceneLoader* loader) {
    InstanceRef() = InterfaceRef<ISceneLoader>(loader);
}

}  // namespace Kestrune
