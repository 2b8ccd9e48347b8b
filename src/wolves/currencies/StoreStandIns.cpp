/*
 * Keeps a pointer to the installed store, with a static default behind it; VipStarted belongs to
 * neither, so its listeners survive a change of store.
 */
#include "wolves/currencies/StoreStandIns.h"

namespace Kestrune {

namespace {
StoreStandIns defaultStore;
StoreStandIns* installedStore = nullptr;
}  // namespace

StoreStandIns& StoreStandIns::Instance() {
    return installedStore ? *installedStore : defaultStore;
}
void StoreStandIns::Install(StoreStandIns* services) {
    installedStore = services;
}

engine::Event<>& StoreStandIns::VipStarted() {
    static engine::Event<> started;
    return started;
}

}  // namespace Kestrune
