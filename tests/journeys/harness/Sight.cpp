/*
 * Finds nodes by path under the current UI root, judges whether a player can see them, and works
 * out where a touch has to land to reach them. FindNodes does the searching for the functions that
 * take a path, and the visibility checks then filter what it found. Rectangles are compared in
 * screen pixels, for which corners in the world are projected through the UiRoot. The aiming
 * functions go further and ask the hit test what a touch would really meet, so an Aim holds either
 * a point or a description of the obstacle.
 */
#include "tests/journeys/harness/Sight.h"

#include "core/utility/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/HitArea.h"
#include "ui/reddot/UI_RedPoint.h"

namespace Testing {

using namespace Engine;

namespace {

Rect WholeScreen() {
    return Rect::FromCorners({0, 0}, Screen::Size());
}

bool IsDrawn(const Node& node) {
    // Only the nearest panel above is asked; a node without one is judged by its activity alone.
    const Handle<Panel> panel = node.GetComponentInParents<Panel>();
    return node.IsActiveInWorld() && (!panel || panel->IsEnabled());
}

bool IsShown(const Widget& widget) {
    if (!IsDrawn(widget.GetNode()) || !widget.IsVisible()) return false;
    // A panel that stands in the world is not held to the screen's rectangle, which is worked out
    // through the UI root.
    return widget.GetPanel()->IsInWorld() || ScreenRect(widget).Overlaps(WholeScreen());
}

// The names of a path need not be parent and child: "ui_message_wait/ObjRoot" finds an ObjRoot at
// any depth below a ui_message_wait. An inactive node hides its whole branch from the search.
void Collect(Node& node, std::span<const std::string_view> names, std::vector<Node*>& found) {
    if (!node.IsActiveSelf()) return;
    if (node.Name() == names.front()) {
        if (names.size() > 1) {
            // The span is this call's own copy, so the shortened path holds for this node's branch
            // and not for its siblings.
            names = names.subspan(1);
        } else if (IsDrawn(node)) {
            found.push_back(&node);
        }
    }
    // The search goes on below a match, so a node of the same name nested inside it is found as
    // well.
    for (Node* child : node.Children()) Collect(*child, names, found);
}

/// `accepts` judges the node that the finger would hit.
template <class Judge>
Aim AimAtPoint(const Node& target, Vec2 point, Judge accepts) {
    if (!WholeScreen().Contains(point)) return {.obstacle = fmt::format("{} is off the screen", target.Path())};
    const Handle<Node> hit = HitArea::At(point).node;
    if (hit && accepts(*hit)) return {.point = point};
    return {.obstacle = fmt::format("a touch on {} hits {}", target.Path(), hit ? hit->Path() : "nothing")};
}

}  // namespace

std::vector<Node*> FindNodes(std::string_view path) {
    Node& root = UiRoot::Current()->GetNode();
    // An empty path stands for the whole interface, and the root is returned without asking
    // whether it is drawn.
    if (path.empty()) return {&root};
    std::vector<Node*> found;
    Collect(root, Common::Split(path, '/'), found);
    return found;
}

bool IsShown(std::string_view path) {
    return std::ranges::any_of(FindNodes(path), [](const Node* node) { return IsShown(*node); });
}

bool IsShown(const Node& node) {
    if (!IsDrawn(node)) return false;
    // A node that merely groups others has no widget of its own, so one visible widget anywhere
    // beneath it is enough.
    return std::ranges::any_of(node.GetComponentsInTree<Widget>(Node::Inactive::Skip),
                               [](const Widget* widget) { return IsShown(*widget); });
}

bool IsDrawnByAPanel(const Node& node) {
    const auto drawn = [](const Widget* widget) {
        if (!widget->IsRunning() || !widget->IsVisible() || !ScreenRect(*widget).Overlaps(WholeScreen())) return false;
        // Stricter than IsShown: some running panel above must actually hold the widget. A nearer
        // panel that does not hold it does not end the climb.
        for (const Node* above = &widget->GetNode(); above; above = above->Parent().Get()) {
            const Handle<Panel> panel = above->GetComponent<Panel>();
            if (panel && panel->IsRunning() && panel->Holds(*widget)) return true;
        }
        return false;
    };
    return node.IsActiveInWorld() && std::ranges::any_of(node.GetComponentsInTree<Widget>(Node::Inactive::Skip), drawn);
}

std::vector<Label*> ShownLabels(std::string_view path) {
    std::vector<Label*> labels;
    for (const Node* node : FindNodes(path)) {
        for (Label* label : node->GetComponentsInTree<Label>(Node::Inactive::Skip)) {
            if (!label->Text().empty() && IsShown(*label)) labels.push_back(label);
        }
    }
    return labels;
}

std::vector<std::string> ShownTexts(std::string_view path) {
    std::vector<std::string> texts;
    for (const Label* label : ShownLabels(path)) texts.push_back(label->PlainText());
    return texts;
}

bool IsIconGlyph(char32_t character) {
    // These are Unicode's private use ranges: the one in the basic plane, and planes 15 and 16
    // from U+F0000 up.
    return (character >= 0xE000 && character <= 0xF8FF) || character >= 0xF0000;
}

bool ShowsWords(const Label& label) {
    const std::string text = label.PlainText();
    for (size_t at = 0; at < text.size();) {
        // Next moves `at` past the character it reads, which is why the loop has no step of its
        // own.
        const char32_t c = Utf8::Next(text, at);
        if (c != U' ' && c != U'\n' && c != U'\u3000' && !IsIconGlyph(c)) return true;
    }
    return false;
}

std::optional<Rect> TextRect(const Label& label) {
    std::optional<Rect> filled;
    for (const CharacterBox& box : label.CharacterBoxes()) {
        // A copy, because Next advances the offset it is given.
        size_t offset = box.offset;
        const char32_t c = Utf8::Next(label.Text(), offset);
        // Spaces and line breaks have boxes too, and would widen the rectangle beyond the visible
        // glyphs.
        if (c == U' ' || c == U'\n' || c == U'\u3000') continue;
        filled =
            filled ? Rect::FromCorners(glm::min(filled->Min(), box.rect.Min()), glm::max(filled->Max(), box.rect.Max()))
                   : box.rect;
    }
    if (!filled) return std::nullopt;
    // The bounds start inside out, so the first corner sets both of them.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // The joined box is in the label's own coordinates. All four corners are projected, since two
    // opposite ones would not bound a label that is rotated.
    for (const Vec2 corner :
         {filled->Min(), filled->Max(), Vec2(filled->x, filled->Max().y), Vec2(filled->Max().x, filled->y)}) {
        const Vec2 pixel = UiRoot::Current()->WorldToScreen(label.GetNode().ToWorld(Vec3(corner, 0)));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

bool Shows(std::string_view text, std::string_view path) {
    return std::ranges::any_of(ShownTexts(path),
                               [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

Vec2 ScreenCenter(const Node& node) {
    // The hit area comes first because it is what a touch meets; the frame and then the bare
    // position serve nodes that have none.
    if (const Handle<HitArea> area = node.GetComponent<HitArea>()) return area->ScreenCenter();
    if (const Handle<Frame> frame = node.GetComponent<Frame>()) return ScreenRect(*frame).Center();
    return UiRoot::Current()->WorldToScreen(node.Position());
}

std::optional<Rect> RedDotRect(const Node& node) {
    for (const Modules::UI::UI_RedPoint* dot :
         node.GetComponentsInTree<Modules::UI::UI_RedPoint>(Node::Inactive::Skip)) {
        // The sprites are looked at rather than the dot's node, so an active dot that draws
        // nothing gives no rectangle.
        for (const Sprite* sprite : dot->GetNode().GetComponentsInTree<Sprite>(Node::Inactive::Skip))
            if (IsShown(*sprite)) return ScreenRect(*sprite);
    }
    return std::nullopt;
}

Rect ScreenRect(const Frame& frame) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3& corner : frame.WorldCorners()) {
        const Vec2 pixel = UiRoot::Current()->WorldToScreen(corner);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

Aim AimAt(const Node& node) {
    // A hit on a child of the node counts as a hit on the node.
    const auto isInside = [&](const Node& hit) { return hit.IsInside(node); };
    const Aim middle = AimAtPoint(node, ScreenCenter(node), isInside);

    // The middle of a mask is under its dialog, so a player taps beside that.
    const Handle<Frame> frame = node.GetComponent<Frame>();
    const Vec2 corner(4, 4);
    // A frame counts as a mask when it covers both points 4 pixels in from opposite corners: on a
    // screen of 1280 by 720, (4, 4) and (1276, 716).
    const bool isMask =
        frame && ScreenRect(*frame).Contains(corner) && ScreenRect(*frame).Contains(Screen::Size() - corner);
    // If the corner is blocked as well, the obstacle reported is the one at the corner.
    return middle.point || !isMask ? middle : AimAtPoint(node, corner, isInside);
}

Aim AimAt(std::string_view path) {
    // This obstacle stands only if the path finds nothing; otherwise the last node tried leaves
    // its own.
    Aim aim{.obstacle = fmt::format("no active node is on the path {}", path)};
    for (const Node* node : FindNodes(path)) {
        aim = AimAt(*node);
        if (aim.point) break;
    }
    return aim;
}

Aim AimAtText(std::string_view text, std::string_view path) {
    Aim aim{.obstacle = fmt::format("no label shows '{}'", text)};
    for (const Label* label : ShownLabels(path)) {
        // The whole text must match, whereas Shows is content with a part of it.
        if (label->PlainText() != text) continue;
        const Node& node = label->GetNode();
        // The test runs the other way round from AimAt: the label must lie inside the node that is
        // hit, as a caption lies inside its button.
        aim = AimAtPoint(node, ScreenRect(*label).Center(), [&](const Node& hit) { return node.IsInside(hit); });
        if (aim.point) break;
    }
    return aim;
}

}  // namespace Testing
