/// A list that a window opens with no row in it tells the player why, with a text over the place of its rows: nobody
/// has asked yet, there is nothing to give, no friend can wear it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace Testing {

/// The paths of the window's lists that show no row and no text over them.
std::vector<std::string> SpeechlessLists(const Engine::Node& window);

/// What a list on or below the path that shows no row says of why; empty where every list shows rows, or says nothing.
std::string WhyEmpty(std::string_view path);

/// The last line of the label where it runs over two lines or more and that line holds one word alone, or two
/// characters of Chinese, as "one?" under a long line; empty where it does not.
std::string WordLeftAlone(const Engine::Label& label);
/// The window's empty lists whose text of why leaves a word alone on its last line, each with that word.
std::vector<std::string> WordsLeftAlone(const Engine::Node& window);

}  // namespace Testing
