/// A former price shown struck through beside the price that stands now.
#pragma once

#include "core/Game.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Common {

/// Sizes the line through a former price to the figure as printed, reaching a little past it on either side; the
/// layout centres the line on the figure.
void SpanStrike(Widget& strike, const Label& figure);

}  // namespace Common
