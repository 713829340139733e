/*
 * Keeps the screen's size in a shared service; `SetSize` raises each side to at least 1, so a
 * window of 0x0 reads as 1x1.
 */
#include "engine/render/Screen.h"

#include "engine/base/Service.h"

namespace Engine::Screen {
namespace {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

}  // namespace

int Width() {
    return Service<ScreenSize>().width;
}

int Height() {
    return Service<ScreenSize>().height;
}

Vec2 Size() {
    return {Width(), Height()};
}

void SetSize(int width, int height) {
    Service<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine::Screen
