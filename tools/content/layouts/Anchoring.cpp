/*
 * Compares where an element lies in its parent on the design screen and on a larger one, and
 * derives anchors that follow the change. An edge's anchor is a pair: a share of the parent's
 * length and an offset added to it. Elements with a "follow" key skip the comparison and use their
 * margin instead.
 */
#include "tools/content/layouts/Anchoring.h"

#include "tools/content/layouts/Arrange.h"
#include "tools/content/layouts/Fields.h"

namespace Content {

using Engine::Json;

namespace {

constexpr const char* kLowAnchors[] = {"anchorLeft", "anchorBottom"};
constexpr const char* kHighAnchors[] = {"anchorRight", "anchorTop"};

bool Differ(float first, float second) {
    return std::abs(first - second) > 0.01f;
}

Json FollowingAnchors(const Source& keys) {
    const Sides margin = Sides::Read(keys["margin"]);
    Json anchors = {{"anchorTarget", keys["follow"].Text()}};
    for (const int axis : {0, 1}) {
        // A margin of 8 on both sides gives {0, 8} and {1, -8}, as the high offset must point
        // inwards.
        anchors[kLowAnchors[axis]] = {0, ToJson(margin.min[axis])};
        anchors[kHighAnchors[axis]] = {1, ToJson(-margin.max[axis])};
    }
    return anchors;
}

/// Where an edge lies is linear in the parent's length, so two screens decide its anchor. `side` is 0 or 1.
Json EdgeAnchor(const Element& element, const Element& parent, int axis, float side) {
    const auto edge = [&](Screen screen) {
        const Engine::Rect& box = element.boxes[screen];
        return box.Min()[axis] + box.Size()[axis] * side - parent.boxes[screen].Min()[axis];
    };
    const float length = parent.boxes[kDesignScreen].Size()[axis];
    const float growth = parent.boxes[kLargerScreen].Size()[axis] - length;
    // If the parent grows from 1000 to 1200 and the edge moves from 900 to 1100, this is 200 / 200
    // = 1, and the offset is 900 - 1000 = -100. A parent that does not grow would mean dividing by
    // zero, so `side` stands in.
    const float relative = Differ(growth, 0) ? (edge(kLargerScreen) - edge(kDesignScreen)) / growth : side;
    return {std::round(relative * 1e5) / 1e5, ToJson(edge(kDesignScreen) - relative * length)};
}

}  // namespace

Json AnchorsOf(const Element& element, const Element& parent) {
    if (element.keys["follow"]) return FollowingAnchors(element.keys);

    Json anchors = Json::object();
    for (const int axis : {0, 1}) {
        const auto place = [&](Screen screen) { return (element.Origin(screen) - parent.Origin(screen))[axis]; };
        const auto length = [&](Screen screen) { return element.boxes[screen].Size()[axis]; };
        const bool stretches = Differ(length(kDesignScreen), length(kLargerScreen));
        if (!stretches && !Differ(place(kDesignScreen), place(kLargerScreen))) continue;

        // A single anchor holds the outer side, so that a widget that grows at run time grows inwards.
        const bool movesOn = place(kLargerScreen) > place(kDesignScreen);
        // Stretching needs both edges; an element that only moves gets the high edge if its place
        // increases, otherwise the low one.
        if (stretches || !movesOn) anchors[kLowAnchors[axis]] = EdgeAnchor(element, parent, axis, 0);
        if (stretches || movesOn) anchors[kHighAnchors[axis]] = EdgeAnchor(element, parent, axis, 1);
    }
    return anchors;
}

}  // namespace Content
