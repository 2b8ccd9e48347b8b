/*
 * Turns a command's two words into a screen point, or into an error that names the command.
 */
#include "ScreenPoint.h"

#include "engine/camera/Screen.h"

namespace kestrune_app {

std::optional<engine::Vector2> ParseScreenPoint(const FrontEnd::Args& args, const std::string& example,
                                                std::string& error) {
    // A wrong word count and a word that is no number both end as an empty value, so one test
    // handles them.
    const auto x = args.size() == 2 ? ParseNumber(args[0]) : std::nullopt;
    const auto y = args.size() == 2 ? ParseNumber(args[1]) : std::nullopt;
    // "touch 640 360" gives "touch"; an example without a space is taken whole.
    const std::string command = example.substr(0, example.find(' '));
    if (!x || !y) {
        error = command + " needs a screen point, e.g. `" + example + "`";
        return std::nullopt;
    }
    // The size is read on each call. At width 1280, X 1279 passes and 1280 is refused.
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // No finger lands off the glass.
    if (*x < 0 || *y < 0 || *x >= static_cast<float>(width) || *y >= static_cast<float>(height)) {
        error = command + " needs a point on the screen: X from 0 to " + std::to_string(width - 1) +
                ", Y from 0 to " + std::to_string(height - 1);
        return std::nullopt;
    }
    return engine::Vector2(*x, *y);
}

}  // namespace kestrune_app
