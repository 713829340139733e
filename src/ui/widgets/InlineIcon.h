/// Showing an icon within a label's text, where the text has the mark "####".
#pragma once

#include <string_view>

#include "core/Game.h"
#include "engine/base/Math.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {

/// Every mark becomes `gap`, and the icon goes into the last one: `offset` from the middle of the right edge of the
/// character before it. A text without a mark, or that only begins with one, is shown as it is and without the icon.
void ShowWithInlineIcon(Label& label, std::string_view text, std::string_view gap, Sprite& icon, Vec2 offset);

}  // namespace Common
