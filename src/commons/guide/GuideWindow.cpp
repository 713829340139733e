/*
 * Keeps one callback that shows the guide's window; registering another replaces it.
 */
#include "commons/guide/GuideWindow.h"

namespace Modules::GuideWindow {
namespace {

void (*g_show)() = nullptr;

}  // namespace

void Show() {
    if (g_show) g_show();
}

void ShownBy(void (*show)()) {
    g_show = show;
}

}  // namespace Modules::GuideWindow
