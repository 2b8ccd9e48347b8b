/*
 * Holds one screen size for the whole program; a refused resolution leaves both dimensions
 * untouched, so width and height stay at least 1.
 */
#include "engine/camera/Screen.h"

#include <string>

#include "engine/Log.h"

namespace engine {

namespace {
int width = 1280;
int height = 720;
}  // namespace

int Screen::Width() {
    return width;
}
int Screen::Height() {
    return height;
}

void Screen::SetResolution(int w, int h) {
    if (w < 1 || h < 1) {
        Log::Error("Screen size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
        return;
    }
    width = w;
    height = h;
}

}  // namespace engine
