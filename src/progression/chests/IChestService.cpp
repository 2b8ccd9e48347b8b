/*
 * Holds the one installed chest service as an unowned pointer, null until Install runs.
 */
#include "progression/chests/IChestService.h"

namespace Kestrune {

namespace {
IChestService* installed = nullptr;
}

IChestService* IChestService::Instance() {
    return installed;
}

void IChestService::Install(IChestService* service) {
    installed = service;
}

}  // namespace Kestrune
