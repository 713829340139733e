/// What a finger can reach, which windows stand on the screen, and the buttons that lead back out of them: for the
/// journeys that find their own way about the game, as a player does.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "types/HUDIconEnum.h"
#include "ui/window/UIFlag.h"

namespace Testing {

/// The buttons that close a window or step back from it, the likeliest first: a page's `btnBack` may only scroll its
/// list back, and a reward's `btnOk` takes what is given.
inline constexpr std::array<std::string_view, 18> kWaysBack = {
    "btnClose",   "mCloseBtn",   "CloseBtn",         "BtnClose", "mBtnClose", "m_btnClose",
    "m_objClose", "btnTopClose", "mTempCloseBtn",    "Close",    "closeObj",  "btnCancel",
    "btnCannel",  "BtnOnlyOK",   "btnCloseCollider", "btnMask",  "btnBack",   "btnOk"};

/// The nodes that a finger can reach: those whose hit area is the first thing under its own middle.
std::vector<Engine::Handle<Engine::Node>> Touchables();
/// What a player meets of the windows of those names: the texts that the panels draw of them and the names of the
/// nodes in them that a finger reaches, in the order of the tree.
std::vector<std::string> MetOf(std::initializer_list<std::string_view> windows);

/// Its opening has ended and it stands on the screen with what it waited for.
bool IsReallyShown(Modules::UI::UIFlag window);
/// Those that count as showing but have not appeared: opened and never loaded, or waiting for data that will not come.
/// A window that its scene or a window above it keeps out of sight for a while is not one of them.
std::vector<std::string_view> HalfOpenWindows();
/// Those that the window manager counts as showing, by number.
std::set<int> ShowingWindows();
/// Those that are shown: the window manager's that have appeared, the message boxes, tips and badges that stand on
/// the screen without it, and the cells that windows show.
std::set<int> WindowsOnScreen();
/// The same but for the cells.
std::set<int> WindowsStanding();
/// The window whose layout a node was made from, by the node's name.
std::optional<Modules::UI::UIFlag> WindowNamed(std::string_view nodeName);

bool IsWaitMaskUp();
/// The client's systems exist once the start has got so far.
bool HasStarted();
bool IsSceneSettled();
/// Logged in, in the capital, which has loaded.
bool IsHome();

/// The path of the main screen's icon.
std::string HudIcon(Common::HUDIconEnum icon);

}  // namespace Testing
