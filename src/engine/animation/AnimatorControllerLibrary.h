#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Animator controllers by name, read from `<directory>/<name>.json` on first use and shared by
// every animator. A missing or malformed asset logs an error naming the file (and the field) and
// yields null; the failure is remembered, so the file is read and reported once.
class AnimatorControllerLibrary {
public:
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // Controllers made by code (tests, generated content); replaces one of the same name.
    static void Register(std::shared_ptr<const AnimatorController> controller);
    // Defaults to the source tree's assets/animation. Forgets every loaded controller.
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& Directory();
    static void Clear();
};

}  // namespace engine
