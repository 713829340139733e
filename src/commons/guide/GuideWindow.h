/// The guide's window, for the windows that hold the guide back while they show and let it go on as they hide. The
/// guide says once, as the program starts, how its window shows, so they name no feature.
#pragma once

namespace Modules::GuideWindow {

/// Shows the guide's current step, or skips the guide where it is off; does nothing until the guide has said how.
void Show();
void ShownBy(void (*show)());

}  // namespace Modules::GuideWindow
