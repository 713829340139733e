/// The shape of the device's screen and the way in which it is held.
#pragma once

namespace Platform {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

/// Reached as `Service<Handset>()`. A desktop has no notch and never turns; a phone's shell keeps this up to date.
struct Handset {
    bool hasNotch = false;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace Platform
