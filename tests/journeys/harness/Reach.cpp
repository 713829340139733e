/*
 * Tells a journey what is open and what can be touched by joining two sources: the window
 * manager's records, and a walk of the active nodes under the UI root whose names are turned back
 * into window flags. WindowsShown merges the two into one set of numbers, while Touchables puts
 * the hit test to work and MetOf combines it with the drawn labels. Nothing is remembered between
 * calls, so an answer holds only for the moment it was asked. IsHome checks HasStarted before it
 * reaches for the modules.
 */
#include "tests/journeys/harness/Reach.h"

#include <fmt/format.h>

#include "app/GameEnter.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/render/Screen.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/login/ClientLogin.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace Testing {

using namespace Engine;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

namespace {

/// What the name of a node made from a layout ends with.
constexpr std::string_view kCopySuffix = "(Clone)";

/// Cells are copies of their layouts within a window; windows have their layout's name.
void NoteWindowsUnder(const Node& node, bool withCells, std::set<int>& windows) {
    // An inactive child ends the search of its whole branch. A child that counts is still
    // searched, so that windows and cells nested in it are found too.
    for (const Node* child : node.Children()) {
        if (!child->IsActiveInWorld()) continue;
        const std::optional<UIFlag> window = WindowNamed(child->Name());
        const bool isCell = std::string_view(child->Name()).ends_with(kCopySuffix);
        // Without cells a copy is passed over, but the walk still goes on beneath it.
        if (window && (withCells || !isCell) && IsShown(*child)) windows.insert(static_cast<int>(*window));
        NoteWindowsUnder(*child, withCells, windows);
    }
}

/// A window put aside out of sight, as a page puts the window that it showed inside it, is not on the screen.
bool IsInSight(UIFlag window) {
    const Handle<Modules::UI::UIPanelBase> shown = UIManager::GetUIWnd(window);
    const Handle<Frame> frame = shown ? shown->GetNode().GetComponent<Frame>() : nullptr;
    // A window without a frame on its root node has no rectangle to test and counts as in sight.
    return !frame || ScreenRect(*frame).Overlaps(Rect::FromCorners({0, 0}, Screen::Size()));
}

std::set<int> WindowsShown(bool withCells) {
    std::set<int> windows;
    // The loop relies on the flags being numbered from 1 without a gap: the first number without a
    // name ends it, and later ones would not be looked at.
    for (int number = 1; !EnumName(UIFlag(number)).empty(); ++number) {
        if (IsReallyShown(UIFlag(number)) && IsInSight(UIFlag(number))) windows.insert(number);
    }
    // A window that both sources report is in the set once.
    NoteWindowsUnder(UiRoot::Current()->GetNode(), withCells, windows);
    return windows;
}

}  // namespace

std::vector<Handle<Node>> Touchables() {
    std::vector<Handle<Node>> found;
    Node& root = UiRoot::Current()->GetNode();
    for (HitArea* area : root.GetComponentsInTree<HitArea>(Node::Inactive::Skip)) {
        // Disabled and muted areas are never candidates, whatever lies under their middle.
        if (!area->IsEnabled() || area->muted) continue;
        const Vec2 middle = area->ScreenCenter();
        if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(middle)) continue;
        const Handle<Node> hit = HitArea::At(middle).node;
        // A child with a hit area of its own may cover the middle; it is inside the area's node,
        // so the area still counts. A dialog lying over the area is not inside it, and the area is
        // left out.
        if (hit && hit->IsInside(area->GetNode())) found.emplace_back(area->GetNode());
    }
    return found;
}

std::vector<std::string> MetOf(std::initializer_list<std::string_view> paths) {
    std::vector<std::string> met;
    // Taken once for all paths, since it makes a hit test for each candidate area. Each window
    // then picks out the nodes that lie inside it.
    const std::vector<Handle<Node>> touchable = Touchables();
    const Node& root = UiRoot::Current()->GetNode();
    for (const std::string_view path : paths) {
        const Handle<Node> window = root.FindDescendant(path);
        // A path that leads to no node adds nothing. For the others the texts come first, then
        // entries such as "touch btnClose".
        if (!window) continue;
        for (const Label* label : window->GetComponentsInTree<Label>(Node::Inactive::Skip)) {
            if (!label->Text().empty() && IsDrawnByAPanel(label->GetNode())) met.push_back(label->PlainText());
        }
        for (const Handle<Node>& reached : touchable) {
            if (reached->IsInside(*window)) met.push_back(fmt::format("touch {}", reached->Name()));
        }
    }
    return met;
}

bool IsReallyShown(UIFlag window) {
    const Handle<Modules::UI::UIPanelBase> shown = UIManager::GetUIWnd(window);
    return shown && shown->ReadyShow() && shown->GetNode().IsActiveInWorld();
}

std::vector<std::string_view> HalfOpenWindows() {
    std::vector<std::string_view> windows;
    for (const int number : ShowingWindows()) {
        const Handle<Modules::UI::UIPanelBase> shown = UIManager::GetUIWnd(UIFlag(number));
        // Whether the node is active is not asked here, unlike in IsReallyShown: a loaded window
        // that is hidden for a while would otherwise be reported as half open.
        if (!shown || !shown->ReadyShow()) windows.push_back(EnumName(UIFlag(number)));
    }
    return windows;
}

std::set<int> ShowingWindows() {
    std::set<int> windows;
    for (int number = 1; !EnumName(UIFlag(number)).empty(); ++number) {
        if (UIManager::ContainsShowing(UIFlag(number))) windows.insert(number);
    }
    return windows;
}

std::set<int> WindowsOnScreen() {
    return WindowsShown(true);
}

std::set<int> WindowsStanding() {
    return WindowsShown(false);
}

std::optional<UIFlag> WindowNamed(std::string_view name) {
    // Both spellings lead to the same flag: "ui_message_wait(Clone)" is parsed as
    // "ui_message_wait". A name such as "btnClose" lacks the prefix and gives nothing.
    if (name.ends_with(kCopySuffix)) name.remove_suffix(kCopySuffix.size());
    return name.starts_with("ui_") ? ParseEnum<UIFlag>(name) : std::nullopt;
}

bool IsWaitMaskUp() {
    // FindNodes leaves out inactive nodes, so a mask that exists but is switched off is not up.
    return !FindNodes("ui_message_wait/ObjRoot").empty();
}

bool HasStarted() {
    return GameEnter::Instance()->IsRunningModules();
}

bool IsSceneSettled() {
    const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
    return scene && scene->IsLoadComplete();
}

bool IsHome() {
    // The login client and the scene module are asked only once the modules run.
    if (!HasStarted()) return false;
    const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
    return Modules::Clients().CLogin().IsLogined() && scene && scene->SceneParam().Type() == Common::SceneType::Main &&
           scene->IsLoadComplete();
}

std::string HudIcon(Common::HUDIconEnum icon) {
    // The order is padded to two digits, so an icon with order 3 gets a name that begins with
    // "03_".
    return fmt::format("{:02}_{}", Common::Config_t_hud_config::Instance()->GetOrder(icon), EnumName(icon));
}

}  // namespace Testing
