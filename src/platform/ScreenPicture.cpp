/*
 * Draws a rough picture of the user interface in plain memory and encodes it as PNG or JPEG.
 * CaptureScreen fills a background, then Paint walks each active root and has a Painter draw
 * labels as text and other widgets as flat, half-transparent boxes. All drawing ends in Blend,
 * which clips to the picture and turns the screen's upward y into rows counted from the top. The
 * encoders read the same tightly packed RGB bytes and return an empty string on failure.
 */
#include "platform/ScreenPicture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>

// jpeglib.h wants the standard types declared first.
#include <ft2build.h>
#include <jpeglib.h>
#include FT_FREETYPE_H

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int FONT_PIXELS = 14;
constexpr std::uint8_t BACKGROUND = 32;

// The font, loaded once; null (logged once) when the file is not there.
class Font {
public:
    static FT_Face Face() {
        static Font font;
        return font.face_;
    }

private:
    Font() {
        if (FT_Init_FreeType(&library_) != 0) {
            engine::Log::Warning("Screen picture: the font engine did not start; labels are left out");
            // Both handles go back to null on failure, because the destructor frees whatever is
            // not null and Face must return null for Text to skip its work.
            library_ = nullptr;
            return;
        }
        if (FT_New_Face(library_, FONT_FILE, 0, &face_) != 0) {
            engine::Log::Warning(std::string("Screen picture: the font ") + FONT_FILE +
                                 " could not be read; labels are left out");
            face_ = nullptr;
            return;
        }
        // A width of 0 tells FreeType to use the same size as the height.
        FT_Set_Pixel_Sizes(face_, 0, FONT_PIXELS);
    }
    ~Font() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// Maps 0 to 1 onto 0 to 255 and clamps what lies outside: 0.5 gives 127.5, rounded to 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

class Painter {
public:
    explicit Painter(ScreenPicture& picture) : p_(picture) {}

    // (x, y) in screen pixels with y up.
    void Blend(int x, int yUp, const engine::Color& c, float alpha) {
        // Row 0 is the top of the picture, so in a picture 600 high, y 0 lands in row 599.
        const int row = p_.height - 1 - yUp;
        if (x < 0 || x >= p_.width || row < 0 || row >= p_.height || alpha <= 0) return;
        std::uint8_t* px = &p_.rgb[(static_cast<std::size_t>(row) * p_.width + x) * 3];
        const float a = std::min(alpha, 1.0f);
        const std::uint8_t rgb[3] = {Channel(c.r), Channel(c.g), Channel(c.b)};
        // Mixes old and new by alpha: white at 0.5 over the background 32 gives 16 + 127.5 =
        // 143.5, stored as 144.
        for (int i = 0; i < 3; ++i)
            px[i] = static_cast<std::uint8_t>(std::lround(px[i] * (1 - a) + rgb[i] * a));
    }

    // Widens the rectangle to whole pixels, then clips it. From x 10.2 to 12.5 it covers pixels
    // 10, 11 and 12, as the upper bound 13 is left out.
    void Fill(const engine::ui::Rect& rect, const engine::Color& c, float alpha) {
        const int x0 = std::max(0, static_cast<int>(std::floor(rect.min.x)));
        const int x1 = std::min(p_.width, static_cast<int>(std::ceil(rect.max.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(rect.min.y)));
        const int y1 = std::min(p_.height, static_cast<int>(std::ceil(rect.max.y)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Blend(x, y, c, alpha);
    }

    // One line of text centred in the rectangle.
    void Text(const std::string& text, const engine::ui::Rect& rect, const engine::Color& c, float alpha) {
        FT_Face face = Font::Face();
        if (!face || text.empty()) return;
        // The first pass only adds up the advances, since the width must be known before the text
        // can be centred. Characters that fail to load are skipped in both passes.
        int width = 0;
        for (std::size_t at = 0; at < text.size();) {
            const utf8::CodePoint cp = utf8::Next(text, at);
            at += cp.bytes;
            // FreeType gives advances in 64ths of a pixel, so 640 shifted right by 6 is 10 pixels.
            if (FT_Load_Char(face, cp.value, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x >> 6;
        }
        int penX = static_cast<int>(rect.Centre().x) - width / 2;
        // The baseline sits 14 / 3 = 4 pixels below the centre, so that the letters' bodies look
        // centred on it.
        const int baseline = static_cast<int>(rect.Centre().y) - FONT_PIXELS / 3;
        for (std::size_t at = 0; at < text.size();) {
            const utf8::CodePoint cp = utf8::Next(text, at);
            at += cp.bytes;
            if (FT_Load_Char(face, cp.value, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row)
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    const std::uint8_t cover = g->bitmap.buffer[row * g->bitmap.pitch + col];
                    if (cover == 0) continue;
                    // The glyph's rows run downwards from bitmap_top, which is measured up from
                    // the baseline, so the row is subtracted in y-up coordinates. The cover value
                    // scales alpha and gives smooth edges.
                    Blend(penX + g->bitmap_left + static_cast<int>(col),
                          baseline + g->bitmap_top - static_cast<int>(row), c,
                          alpha * static_cast<float>(cover) / 255.0f);
                }
            penX += g->advance.x >> 6;
        }
    }

private:
    ScreenPicture& p_;
};

// Paints an object before its children, so children land on top; order follows the hierarchy
// alone. An inactive object hides its whole subtree, while an invisible widget skips only itself.
void Paint(Painter& painter, const engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const engine::ui::Widget* widget : object.GetComponents<engine::ui::Widget>()) {
        if (!widget->IsVisible()) continue;
        const float alpha = widget->FinalAlpha();
        if (const auto* label = dynamic_cast<const engine::ui::Label*>(widget))
            painter.Text(label->VisibleText(), label->ScreenRect(), label->color, alpha);
        else
            // Half strength, so stacked panels stay apart and text over them stays readable.
            painter.Fill(widget->ScreenRect(), widget->color, alpha * 0.5f);
    }
    for (const engine::Transform* child : object.transform.Children()) Paint(painter, child->Owner());
}

}  // namespace

ScreenPicture CaptureScreen() {
    ScreenPicture picture;
    picture.width = engine::Screen::Width();
    picture.height = engine::Screen::Height();
    picture.rgb.assign(static_cast<std::size_t>(picture.width) * picture.height * 3, BACKGROUND);
    Painter painter(picture);
    for (engine::ui::UIRoot* root : engine::ui::UIInput::ActiveRoots()) Paint(painter, root->Owner());
    return picture;
}

std::string EncodePng(const ScreenPicture& picture) {
    if (picture.Empty()) {
        engine::Log::Warning("Screen picture: an empty picture has no PNG");
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no memory given, libpng only reports the size needed; the second call writes into a
    // buffer of that size. The row stride of 0 means rows without padding, as CaptureScreen lays
    // them out.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgb.data(), 0, nullptr)) {
        engine::Log::Error(std::string("Screen picture: PNG encoding failed: ") + image.message);
        return {};
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), 0, nullptr)) {
        engine::Log::Error(std::string("Screen picture: PNG encoding failed: ") + image.message);
        return {};
    }
    // The second call stores the number of bytes really written, and the string is cut to it.
    bytes.resize(size);
    return bytes;
}

namespace {
// The manager must stay the first member: libjpeg hands back a pointer to it, and OnJpegError
// casts that to the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
// libjpeg expects this handler not to return, and its default one ends the process. The jump leads
// back to the setjmp in EncodeJpeg.
void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
}  // namespace

std::string EncodeJpeg(const ScreenPicture& picture, int quality) {
    if (picture.Empty()) {
        engine::Log::Warning("Screen picture: an empty picture has no JPEG");
        return {};
    }
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        engine::Log::Error("Screen picture: JPEG encoding failed");
        return {};
    }
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates one itself and leaves it to the caller to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    // Each write moves next_scanline on by one, which picks the next row and ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            &picture.rgb[static_cast<std::size_t>(info.next_scanline) * picture.width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last data and sets the final size, so the bytes are copied only after
    // it.
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace platform
