#pragma once

#include <optional>
#include <string>

#include "FrontEnd.h"
#include "engine/Math.h"

namespace kestrune_app {

// The point of a command's two words `X Y`, when both are numbers inside the screen; else none and
// `error` says why (`example` is the command as it should be typed, e.g. "touch 640 360").
std::optional<engine::Vector2> ParseScreenPoint(const FrontEnd::Args& args, const std::string& example,
                                                std::string& error);

}  // namespace kestrune_app
