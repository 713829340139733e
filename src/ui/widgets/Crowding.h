/// Shows how full a server line or a city is.
#pragma once

#include "core/Game.h"

namespace Engine {
class Label;
class ProgressBar;
}  // namespace Engine

namespace Common {

/// On the bar and in a word. A place without capacity is full.
void ShowCrowding(ProgressBar& bar, Label& word, int64_t players, int64_t capacity);

}  // namespace Common
