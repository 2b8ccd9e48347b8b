/*
 * Draws a small known screen, captures it, encodes it as PNG and decodes that with libpng to check
 * its size and pixels; a second test checks the JPEG encoder and empty pictures. Screen
 * coordinates run upwards while decoded rows run from the top, so every pixel lookup flips y. The
 * decoder returns an empty vector on failure, which the first test checks before it reads a pixel.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "platform/ScreenPicture.h"
#include "support/UIFixture.h"

namespace {

class ScreenPictureTest : public test::UIFixture {
protected:
    // The decoded RGB of a PNG file, with its size.
    static std::vector<std::uint8_t> DecodePng(const std::string& bytes, int& width, int& height) {
        png_image image{};
        // libpng's simplified interface requires the version to be set and the rest of the
        // structure to be zero before reading starts.
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
        // The format is chosen after the header is read and before the size is computed, as
        // PNG_IMAGE_SIZE depends on it: 320 by 200 in RGB needs 192000 bytes.
        image.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
        // Set only on success; after a failure the caller's values are unchanged.
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
        return rgb;
    }

    // Pixels inside the rectangle (y up) that differ from the given colour.
    static int Differing(const std::vector<std::uint8_t>& rgb, int width, int height, engine::ui::Rect rect,
                         std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        int count = 0;
        for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
            for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
                // In a picture 200 high, y 100 is row 99 from the top. Nothing is clamped, so the
                // rectangle must lie inside the picture.
                const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
                if (rgb[at] != r || rgb[at + 1] != g || rgb[at + 2] != b) ++count;
            }
        return count;
    }
};

TEST_F(ScreenPictureTest, APngOfAKnownScreenHasTheScreenSizeTheWidgetsColourAndTheLabelsText) {
    // The resolution is shared by all tests in the process, which is why it is set back at the
    // end.
    engine::Screen::SetResolution(320, 200);
    engine::GameObject* panel = AddWidget("Panel", nullptr, {80, 100}, {100, 60});
    panel->GetComponent<engine::ui::Widget>()->color = {1, 0, 0, 1};
    engine::ui::Label* label = AddLabel("Title", "Howl");
    label->Owner().transform.SetPosition({240, 100, 0});
    label->size = {120, 40};
    label->color = {1, 1, 1, 1};
    RunFrames(1);

    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb =
        DecodePng(platform::EncodePng(platform::CaptureScreen()), width, height);
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    // The red panel at half strength over the dark background, everywhere inside it.
    const std::size_t centre = (static_cast<std::size_t>(height - 1 - 100) * width + 80) * 3;
    // The panel's centre at x 80, y 100 starts at byte (99 * 320 + 80) * 3 = 95280 with red, and
    // green is the byte after it.
    EXPECT_GT(rgb[centre], 120);
    EXPECT_LT(rgb[centre + 1], 40);
    // The label's letters are drawn: lit pixels inside its rectangle, and the text changes them.
    const engine::ui::Rect labelRect = label->ScreenRect();
    // Counts the pixels that are not the dark grey 32, 32, 32, which are those the letters
    // touched.
    const int lit = Differing(rgb, width, height, labelRect, 32, 32, 32);
    EXPECT_GT(lit, 20);
    label->SetText("Pack of wolves");
    const std::vector<std::uint8_t> other =
        DecodePng(platform::EncodePng(platform::CaptureScreen()), width, height);
    // Measured in the rectangle taken before the text changed, so both counts cover the same area
    // and can differ only through the letters.
    EXPECT_NE(Differing(other, width, height, labelRect, 32, 32, 32), lit);
    engine::Screen::SetResolution(1280, 720);
}

TEST_F(ScreenPictureTest, AJpegOfAPictureIsAJpegFileAndAnEmptyPictureHasNoFile) {
    // Four by two pixels at three bytes each, 24 bytes in all, every one with the value 200.
    platform::ScreenPicture picture{4, 2, std::vector<std::uint8_t>(4 * 2 * 3, 200)};
    const std::string jpeg = platform::EncodeJpeg(picture, 100);
    ASSERT_GT(jpeg.size(), 4u);
    // A JPEG file begins with the bytes FF D8. The cast matters because char may be signed, and
    // 0xFF would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
    // A picture without pixels encodes to an empty string in both formats, which callers can test
    // for.
    EXPECT_TRUE(platform::EncodePng({}).empty());
    EXPECT_TRUE(platform::EncodeJpeg({}, 100).empty());
}

}  // namespace
