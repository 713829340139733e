/// What a player sees of the interface, and where a finger can reach it.
///
/// A path is node names from the outside in, each at any depth below the one before: "ui_bag/btnClose", or "btnClose".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace Testing {

/// The active nodes on that path that are not switched off under a full-screen window, in the order of the tree.
std::vector<Engine::Node*> FindNodes(std::string_view path);
/// Whether such a node has a widget that is neither faded out, clipped away nor off the screen.
bool IsShown(std::string_view path);
/// Whether the node or something inside it has such a widget.
bool IsShown(const Engine::Node& node);

/// Whether a panel that draws holds a widget of the node or inside it that is visible on the screen: what the panels
/// draw, whatever the windows have switched off.
bool IsDrawnByAPanel(const Engine::Node& node);

/// The labels with a text that are shown, all of them or those on and below a path.
std::vector<Engine::Label*> ShownLabels(std::string_view path = {});
/// Their texts, without markup.
std::vector<std::string> ShownTexts(std::string_view path = {});
/// Whether a glyph is the icon font's, which has the private use area.
bool IsIconGlyph(char32_t character);
/// Whether the label shows words, not only icons and spaces.
bool ShowsWords(const Engine::Label& label);
/// The rectangle on the screen that the label's characters fill, spaces aside; none for a label without any.
std::optional<Engine::Rect> TextRect(const Engine::Label& label);
/// Whether one of them contains `text`.
bool Shows(std::string_view text, std::string_view path = {});

/// The rectangle of the red dot on the node or inside it, as it shows on the screen; none where no dot shows.
std::optional<Engine::Rect> RedDotRect(const Engine::Node& node);

/// The middle of a node, in pixels from the screen's bottom left corner.
Engine::Vec2 ScreenCenter(const Engine::Node& node);
Engine::Rect ScreenRect(const Engine::Frame& frame);

/// Where to put a finger, or else why there is no such place.
struct Aim {
    std::optional<Engine::Vec2> point;
    std::string obstacle;
};

/// At the node or something inside it.
Aim AimAt(const Engine::Node& node);
/// At the first node on that path that can be reached.
Aim AimAt(std::string_view path);
/// At whatever holds a label with exactly that text.
Aim AimAtText(std::string_view text, std::string_view path = {});

}  // namespace Testing
