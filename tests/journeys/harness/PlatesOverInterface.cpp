#include "tests/journeys/harness/PlatesOverInterface.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/effects/FollowPosition.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "tests/journeys/harness/Sight.h"

namespace Testing {

using namespace Engine;

namespace {

/// Fainter than this, a widget is not seen; a plate as faint as this, at least, is in full sight.
constexpr float kFaintest = 0.05f;
constexpr float kInFullSight = 0.95f;
/// The screen's height in the interface's units, and the largest icon in them: a face, or an item's picture.
constexpr float kDesignHeight = 720;
constexpr float kLargestIcon = 160;
/// Enough for the game to have gathered the interface as it stands and looked at every plate against it, up to eight
/// frames as it takes them in turns, and for a plate to have faded out of full sight.
constexpr int kFramesToGiveWay = 12;
/// Rectangles that share less than this, in pixels across and along, only touch.
constexpr float kTouching = 2;
/// Pixels by which the two ends of a level edge may differ in height.
constexpr float kLevel = 1;

struct Seen {
    Rect rect;
    std::string what;
};

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(low, glm::max(low, glm::min(a.Max(), b.Max())));
}

bool Meet(const Rect& a, const Rect& b) {
    const Rect shared = Intersection(a, b);
    return shared.width > kTouching && shared.height > kTouching;
}

bool IsSeen(const Widget& widget) {
    const Handle<Panel> panel = widget.GetPanel();
    return widget.GetNode().IsActiveInWorld() && widget.IsEnabled() && widget.FinalAlpha() > kFaintest && panel &&
           panel->IsEnabled();
}

/// Whether it is a picture, or a sprite without a frame's border, no larger than an icon.
bool IsIcon(const Widget& widget) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
        const AtlasSprite* found = sprite->FindSprite();
        if (!found || found->border.low != Vec2(0) || found->border.high != Vec2(0)) return false;
    } else if (const auto* picture = dynamic_cast<const Picture*>(&widget); !picture || !picture->GetTexture()) {
        return false;
    }
    const Rect rect = ScreenRect(widget);
    const float largest = kLargestIcon * Screen::Size().y / kDesignHeight;
    return rect.width <= largest && rect.height <= largest;
}

/// A label's characters, or an icon, where the screen and its panels let it show.
std::optional<Seen> InterfaceItem(const Widget& widget) {
    if (!IsSeen(widget) || !widget.IsVisible() || widget.GetPanel()->IsInWorld()) return std::nullopt;
    const auto* label = dynamic_cast<const Label*>(&widget);
    const std::optional<Rect> rect = label            ? TextRect(*label)
                                     : IsIcon(widget) ? std::optional(ScreenRect(widget))
                                                      : std::nullopt;
    if (!rect) return std::nullopt;
    Rect shown = Intersection(*rect, Rect::FromCorners({0, 0}, Screen::Size()));
    for (const Node* at = &widget.GetNode(); at; at = at->Parent().Get()) {
        const Handle<Panel> panel = at->GetComponent<Panel>();
        if (panel && panel->Clips()) shown = Intersection(shown, ScreenRect(*panel));
    }
    if (shown.width <= 0 || shown.height <= 0) return std::nullopt;
    const std::string what = label && ShowsWords(*label) ? fmt::format("'{}'", label->PlainText()) : "an icon";
    return Seen{shown, fmt::format("{} ({})", what, widget.GetNode().Path())};
}

/// Whether what the camera draws onto the screen stays there, rather than a later camera's clearing drawing over it,
/// as the rank hall's camera does over the scene's.
bool StaysOnTheScreen(const Camera& camera) {
    const std::vector<Camera*> cameras = Camera::All();
    const auto at = std::ranges::find(cameras, &camera);
    if (at == cameras.end() || camera.target) return false;
    return std::none_of(at + 1, cameras.end(), [](const Camera* later) {
        return !later->target && (later->clearMode == ClearMode::Sky || later->clearMode == ClearMode::Color);
    });
}

/// The camera that a plate faces, where what it draws stays on the screen.
const Camera* FacedCamera(const Node& plate) {
    const Handle<Common::FollowPosition> follow = plate.GetComponent<Common::FollowPosition>();
    const Handle<Camera> camera = follow && follow->lookAtTrans ? follow->lookAtTrans->GetComponent<Camera>() : nullptr;
    return camera && StaysOnTheScreen(*camera) ? camera.Get() : nullptr;
}

/// What a plate in full sight draws, through the camera that it faces: its texts' characters and its pills. A plate
/// that is fading, on its way out of the interface's way or back into sight, is passing, and counts for nothing.
std::optional<Seen> PlateDrawn(const Node& plate) {
    const Camera* camera = FacedCamera(plate);
    if (!camera) return std::nullopt;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    std::string name;
    // What the frames round its widgets leave of their alpha, at the most: the plate's own fading.
    float sight = 0;
    const auto take = [&](const Node& node, const Rect& local) {
        for (const Vec2 corner :
             {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
            const Vec3 pixel = camera->WorldToScreen(node.ToWorld(Vec3(corner, 0)));
            if (pixel.z <= 0) continue;
            low = glm::min(low, Vec2(pixel));
            high = glm::max(high, Vec2(pixel));
        }
    };
    for (const Widget* widget : plate.GetComponentsInTree<Widget>(Node::Inactive::Skip)) {
        const auto* label = dynamic_cast<const Label*>(widget);
        // Bare widgets only hold and place what the plate draws.
        if (!IsSeen(*widget) || !(label || dynamic_cast<const Sprite*>(widget) || dynamic_cast<const Picture*>(widget)))
            continue;
        sight = std::max(sight, widget->FinalAlpha() / widget->Alpha());
        if (label) {
            for (const CharacterBox& box : label->CharacterBoxes()) take(label->GetNode(), box.rect);
            if (name.empty()) name = label->PlainText();
        } else {
            take(widget->GetNode(), widget->LocalRect());
        }
    }
    if (sight < kInFullSight || !(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Seen{Rect::FromCorners(low, high), fmt::format("the plate '{}' ({})", name, plate.Path())};
}

/// The labels and icons of the interface that are seen.
std::vector<Seen> InterfaceItems() {
    std::vector<Seen> items;
    const Handle<Node> interface = World::Current().Find("UIRoot/Panel");
    if (!interface) return items;
    interface->ForEachComponentInTree<Widget>(Node::Inactive::Skip, [&items](const Widget& widget) {
        if (std::optional<Seen> item = InterfaceItem(widget)) items.push_back(std::move(*item));
    });
    return items;
}

/// How far apart two rectangles lie, across or along, whichever is farther; 0 where they meet.
float Apart(const Rect& a, const Rect& b) {
    const Vec2 gap = glm::max(a.Min() - b.Max(), b.Min() - a.Max());
    return Meet(a, b) ? 0 : std::max(0.0f, std::max(gap.x, gap.y));
}

/// What each plate shown draws that is seen.
std::vector<Seen> SeenPlates(const Node& plates) {
    std::vector<Seen> seen;
    for (const Node* plate : plates.Children()) {
        if (!plate->IsActiveSelf()) continue;
        if (std::optional<Seen> drawn = PlateDrawn(*plate)) seen.push_back(std::move(*drawn));
    }
    return seen;
}

}  // namespace

std::optional<Rect> SeenPlateRect(const Node& plate) {
    const std::optional<Seen> seen = PlateDrawn(plate);
    return seen ? std::optional(seen->rect) : std::nullopt;
}

std::vector<std::string> PlatesOverInterface() {
    const Handle<Node> plates = World::Current().Find("UIRoot/SceneBillboard/Panel");
    if (!plates || !plates->IsActiveInWorld()) return {};
    const std::vector<Seen> items = InterfaceItems();
    std::vector<std::string> found;
    for (const Seen& plate : SeenPlates(*plates)) {
        for (const Seen& item : items) {
            if (Meet(plate.rect, item.rect)) found.push_back(fmt::format("{} over {}", plate.what, item.what));
        }
    }
    return found;
}

std::vector<std::string> PlatesOverInterfaceInEachFrame::Look(int frame) {
    const Handle<Node> plates = World::Current().Find("UIRoot/SceneBillboard/Panel");
    Items now{.frame = frame};
    for (Seen& item : InterfaceItems()) now.rects.emplace(std::move(item.what), item.rect);
    // The latest frame looked at that lies the frames to give way before this one, and those after it.
    const auto later =
        std::ranges::find_if(m_seen, [frame](const Items& items) { return items.frame > frame - kFramesToGiveWay; });
    if (later != m_seen.begin()) m_seen.erase(m_seen.begin(), std::prev(later));
    const Items* const before =
        !m_seen.empty() && m_seen.front().frame <= frame - kFramesToGiveWay ? &m_seen.front() : nullptr;
    std::vector<std::string> found;
    if (before && plates && plates->IsActiveInWorld()) {
        for (const Seen& plate : SeenPlates(*plates)) {
            for (const auto& [what, rect] : now.rects) {
                const auto then = before->rects.find(what);
                if (Meet(plate.rect, rect) && then != before->rects.end() && Meet(plate.rect, then->second))
                    found.push_back(fmt::format("{} over {}", plate.what, what));
            }
        }
    }
    m_seen.push_back(std::move(now));
    return found;
}

std::vector<std::string> InterfaceNear(const Node& plate, float pixels) {
    const std::optional<Seen> seen = PlateDrawn(plate);
    if (!seen) return {};
    std::vector<std::string> found;
    for (const Seen& item : InterfaceItems()) {
        if (const float apart = Apart(seen->rect, item.rect); apart < pixels)
            found.push_back(fmt::format("{} {:.0f} px away", item.what, apart));
    }
    return found;
}

std::vector<std::string> PlatesOverPlates() {
    const Handle<Node> plates = World::Current().Find("UIRoot/SceneBillboard/Panel");
    if (!plates || !plates->IsActiveInWorld()) return {};
    const std::vector<Seen> seen = SeenPlates(*plates);
    std::vector<std::string> found;
    for (size_t i = 0; i < seen.size(); ++i) {
        for (size_t j = i + 1; j < seen.size(); ++j) {
            if (Meet(seen[i].rect, seen[j].rect))
                found.push_back(fmt::format("{} over {}", seen[i].what, seen[j].what));
        }
    }
    return found;
}

std::vector<std::string> PlatesCutByTheScreen() {
    const Handle<Node> plates = World::Current().Find("UIRoot/SceneBillboard/Panel");
    if (!plates || !plates->IsActiveInWorld()) return {};
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    std::vector<std::string> found;
    for (const Seen& plate : SeenPlates(*plates)) {
        if (!Meet(plate.rect, screen)) continue;
        const Vec2 low = screen.Min() - plate.rect.Min();
        const Vec2 high = plate.rect.Max() - screen.Max();
        const std::pair<float, const char*> cuts[] = {
            {low.x, "the left"}, {high.x, "the right"}, {low.y, "the bottom"}, {high.y, "the top"}};
        for (const auto& [cut, edge] : cuts) {
            const float within = cut == low.x || cut == high.x ? plate.rect.width : 2 * plate.rect.height;
            if (cut > kTouching && cut <= within)
                found.push_back(fmt::format("{} cut by {:.0f} px at {}", plate.what, cut, edge));
        }
    }
    return found;
}

std::vector<std::string> TiltedPlates() {
    const Handle<Node> plates = World::Current().Find("UIRoot/SceneBillboard/Panel");
    if (!plates || !plates->IsActiveInWorld()) return {};
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    std::vector<std::string> found;
    for (const Node* plate : plates->Children()) {
        const Camera* camera = plate->IsActiveSelf() ? FacedCamera(*plate) : nullptr;
        if (!camera) continue;
        float steepest = 0;
        std::string name;
        for (const Widget* widget : plate->GetComponentsInTree<Widget>(Node::Inactive::Skip)) {
            const auto* label = dynamic_cast<const Label*>(widget);
            if (!IsSeen(*widget) ||
                !(label || dynamic_cast<const Sprite*>(widget) || dynamic_cast<const Picture*>(widget)))
                continue;
            if (label && name.empty()) name = label->PlainText();
            const Rect local = widget->LocalRect();
            const Vec3 left = camera->WorldToScreen(widget->GetNode().ToWorld(Vec3(local.x, local.Max().y, 0)));
            const Vec3 right = camera->WorldToScreen(widget->GetNode().ToWorld(Vec3(local.Max(), 0)));
            if (left.z <= 0 || right.z <= 0 || !screen.Contains(Vec2(left)) || !screen.Contains(Vec2(right))) continue;
            if (std::abs(right.y - left.y) > std::abs(steepest)) steepest = right.y - left.y;
        }
        if (std::abs(steepest) > kLevel)
            found.push_back(fmt::format("the plate '{}' ({}): its top edge {:.1f} px {} at the right", name,
                                        plate->Path(), std::abs(steepest), steepest > 0 ? "higher" : "lower"));
    }
    return found;
}

void PlatesOverInterfaceWatch::Look(Player& player, const std::string& where) {
    const std::vector<std::string> first = PlatesOverInterface();
    if (first.empty()) return;
    player.Step(kFramesToGiveWay);
    for (std::string& found : PlatesOverInterface()) {
        if (std::ranges::find(first, found) != first.end()) m_found.emplace(std::move(found), where);
    }
}

std::vector<std::string> PlatesOverInterfaceWatch::Found() const {
    std::vector<std::string> lines;
    for (const auto& [found, where] : m_found) lines.push_back(fmt::format("{}, by {}", found, where));
    return lines;
}

}  // namespace Testing
