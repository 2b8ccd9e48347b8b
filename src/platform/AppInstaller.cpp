/*
 * Keeps the name in one function-local string, created empty at first use and shared by getter and
 * setter.
 */
#include "platform/AppInstaller.h"

namespace platform {

namespace {
std::string& Name() {
    static std::string name;
    return name;
}
}  // namespace

const std::string& AppInstaller::PackageName() {
    return Name();
}

void AppInstaller::SetPackageName(std::string_view name) {
    Name() = std::string(name);
}

}  // namespace platform
