/// A list that a window opens with no row in it tells the player why, with a text over the place of its rows: nobody
/// has asked yet, there is nothing to give, no friend can wear it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Testing {

/// The paths of the window's lists that show no row and no text over them.
std::vector<std::string> SpeechlessLists(const Engine::Node& window);

/// What a list on or below the path that shows no row says of why; empty where every list shows rows, or says nothing.
std::string WhyEmpty(std::string_view path);

}  // namespace Testing
