/// The size of what the player sees, in pixels. Screen positions count from the bottom left corner.
#pragma once

#include "engine/base/Math.h"

namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();

/// The application calls this as its window changes. Without one the screen is 1280x720.
void SetSize(int width, int height);

}  // namespace Engine::Screen
