/*
 * Turns a type into its readable name for the missing-service error, falling back to the raw name
 * when demangling fails; the demangled buffer is malloc'd, hence free.
 */
#include "engine/Service.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Log.h"

namespace engine {

std::string ServiceName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : type.name();
    std::free(readable);
    return name;
}

void ReportMissingService(const std::type_info& type) {
    Log::Error("Service missing: " + ServiceName(type) + " is not registered");
}

}  // namespace engine
