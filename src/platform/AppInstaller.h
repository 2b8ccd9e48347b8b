#pragma once

#include <string>
#include <string_view>

namespace platform {

// The package name of the store that installed the running app, as the device reports it. This
// machine has no installer: the front end sets the one its settings name, tests set their own.
class AppInstaller {
public:
    AppInstaller() = delete;

    static const std::string& PackageName();
    static void SetPackageName(std::string_view name);
};

}  // namespace platform
