#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A picture of the screen: 24-bit RGB, rows top to bottom.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool Empty() const { return width <= 0 || height <= 0; }
};

// Draws the UI as laid out into a picture of the screen's size: each visible widget's rectangle in its
// colour (its final alpha blended over what lies below), in hierarchy order, and each visible label's
// text in a DejaVu font. Without the font the text is left out and that is logged once.
ScreenPicture CaptureScreen();

// PNG and JPEG files of a picture; empty (and logged) when the picture is empty or encoding failed.
std::string EncodePng(const ScreenPicture& picture);
std::string EncodeJpeg(const ScreenPicture& picture, int quality);

}  // namespace platform
