/*
 * Finds the frontmost area under a screen position. Enabled areas stand in a roster; At tests each
 * by casting the camera's ray onto the node's plane, checking the box there and then the panel and
 * the fading, and compares those that pass by drawing order. Screen boxes go the other way, from
 * the node's corners through the camera.
 */
#include "engine/ui/pointer/HitArea.h"

#include <limits>
#include <tuple>

#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerRouter.h"

namespace Engine {
namespace {

std::vector<int> PlaceInTree(const Node& node) {
    const Handle<Node> parent = node.Parent();
    // Compared item by item, {0, 2} comes before {0, 2, 1} and that before {0, 3}, so a child is
    // in front of its parent and a later sibling in front of both.
    std::vector<int> place = parent ? PlaceInTree(*parent) : std::vector<int>();
    place.push_back(node.SiblingIndex());
    return place;
}

int DepthOf(const Node& node) {
    if (const Handle<Widget> own = node.GetComponent<Widget>()) return own->Depth();
    // Puts a panel's own area behind the widgets that share its draw order.
    if (node.GetComponent<Panel>()) return std::numeric_limits<int>::min();
    const Handle<Widget> first = node.GetComponentInTree<Widget>(Node::Inactive::Skip);
    return first ? first->Depth() : 0;
}

/// Greater is further in front.
auto DrawingOrder(const Node& node) {
    const Handle<Panel> panel = node.GetComponentInParents<Panel>();
    // Earlier entries outweigh later ones. ForLayer can return null, but At compares only nodes
    // that passed Test, which needs a camera.
    return std::tuple(Camera::ForLayer(node.Layer())->depth, panel ? panel->DrawOrder() : -1, DepthOf(node),
                      PlaceInTree(node));
}

Rect BoxOf(const Node& node) {
    if (const Handle<Widget> widget = node.GetComponent<Widget>()) return widget->LocalRect();
    if (const Handle<Panel> panel = node.GetComponent<Panel>()) return panel->LocalRect();
    return BoundsOfWidgets(node, node).value_or(Rect());
}

}  // namespace

REFLECT(HitArea);

Hit HitArea::At(Vec2 screenPosition) {
    Hit front;
    for (const HitArea* area : Roster<HitArea>::All()) {
        const std::optional<Vec3> point = area->Test(screenPosition);
        if (!point) continue;
        if (!front.node || DrawingOrder(*front.node) < DrawingOrder(area->GetNode())) front = {area->GetNode(), *point};
    }
    return front;
}

Rect HitArea::LocalRect() const {
    const Rect box = size == Vec2(0) ? BoxOf(GetNode()) : RectAround(center, size);
    // A box of 40 by 20 with margin 10 becomes 60 by 40 about the same centre.
    return RectAround(box.Center(), box.Size() + 2 * margin);
}

Vec2 HitArea::ScreenCenter() const {
    const Camera* camera = Camera::ForLayer(GetNode().Layer());
    return camera ? Vec2(camera->WorldToScreen(GetNode().ToWorld({LocalRect().Center(), 0}))) : Vec2(0);
}

Rect HitArea::ScreenRect() const {
    const Camera* camera = Camera::ForLayer(GetNode().Layer());
    if (!camera) return {};
    const Rect box = LocalRect();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // All four corners are needed, since a turned node can have its extremes at any of them.
    for (const Vec2 corner : {box.Min(), box.Max(), Vec2(box.x, box.y + box.height), Vec2(box.x + box.width, box.y)}) {
        const Vec2 pixel(camera->WorldToScreen(GetNode().ToWorld({corner, 0})));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromCorners(min, max);
}

void HitArea::OnEnable() {
    Roster<HitArea>::Add(this);
    PointerRouter::Get();  // routing begins with the first area
}

void HitArea::OnDisable() {
    Roster<HitArea>::Remove(this);
}

std::optional<Vec3> HitArea::Test(Vec2 screenPosition) const {
    const std::optional<Vec2> local = ScreenToPlane(GetNode(), screenPosition);
    // An ordinary area fails when the point is not in the box, an area with outside set when it
    // is.
    if (!local || LocalRect().Contains(*local) == outside) return std::nullopt;

    const Vec3 point = GetNode().ToWorld({*local, 0});
    const Handle<Panel> panel = GetNode().GetComponentInParents<Panel>();
    if (panel && !(panel->IsRunning() && panel->Shows(point))) return std::nullopt;
    const Handle<Frame> frame = GetNode().GetComponentInParents<Frame>();
    if (frame && frame->FinalAlpha() < Panel::kFaintestAlpha) return std::nullopt;
    return point;
}

std::optional<Vec2> ScreenToPlane(const Node& node, Vec2 screenPosition) {
    const Camera* camera = Camera::ForLayer(node.Layer());
    if (!camera) return std::nullopt;

    // Solves origin + x right + y up = ray.At(distance), which also works for a node whose z scale is zero.
    const Ray ray = camera->ScreenToRay(screenPosition);
    const glm::mat3 axes(Vec3(node.WorldMatrix()[0]), Vec3(node.WorldMatrix()[1]), -ray.direction);
    // Zero when the ray runs parallel to the plane, or when the node's x or y axis has no length.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - node.Position());
    // A negative distance means that the plane is met behind the ray's start.
    return solution.z >= 0 ? std::optional(Vec2(solution)) : std::nullopt;
}

}  // namespace Engine
