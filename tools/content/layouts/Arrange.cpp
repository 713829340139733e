/*
 * Turns a tree of elements into rectangles for two screens. Building a Box measures from the
 * leaves up: its constructor makes the boxes of the children first and works out its own lengths
 * from theirs. ArrangeIn then goes from the root down, giving each child an area and writing the
 * resulting rectangle into the element. The measurements are made once and serve both screens, but
 * the design screen must be arranged first, because rigid elements reuse their size on it for the
 * larger one.
 */
#include "tools/content/layouts/Arrange.h"

#include <fmt/format.h>

#include "engine/base/Utf8.h"
#include "engine/text/Markup.h"
#include "tools/content/layouts/Theme.h"
#include "tools/content/pictures/Glyphs.h"
#include "tools/content/pictures/Shapes.h"

namespace Content {

using Engine::Rect;

namespace {

// Unscoped on purpose of use: its values index a Vec2, a pair of lengths and a [width, height]
// list.
enum Axis { kX, kY };
enum class Flow { Stack, Row, Column, Grid };

constexpr float kDefaultGap = 12;
constexpr float kLineHeight = 1.25f;
/// Room for an outline, and for the rounding of glyphs to pixels.
constexpr float kLabelSlack = 4;
// Asked for by a label whose text is not given or that does not have exactly one line; such a
// label also fills.
constexpr float kUnknownTextWidth = 120;

/// What an element asks for along one axis.
struct Length {
    // Includes the padding but not the margin, which Outer adds.
    float natural = 0;
    /// Its share of the room that is left; 0 when it does not fill.
    float weight = 0;
    /// It takes all the room where it has no neighbour along this axis.
    bool stretches = false;
};

/// A point of a box, from 0 to 1 with y up.
Vec2 ReadPoint(const Source& name) {
    return name.Choose<Vec2>({{"topLeft", {0, 1}},
                              {"top", {0.5f, 1}},
                              {"topRight", {1, 1}},
                              {"left", {0, 0.5f}},
                              {"center", {0.5f, 0.5f}},
                              {"right", {1, 0.5f}},
                              {"bottomLeft", {0, 0}},
                              {"bottom", {0.5f, 0}},
                              {"bottomRight", {1, 0}}});
}

/// Where along an axis something goes: 0 is the left or the top, 1 the right or the bottom.
float ReadAlignment(const Source& alignment, float fallback) {
    if (!alignment) return fallback;
    return alignment.Choose<float>(
        {{"left", 0}, {"top", 0}, {"start", 0}, {"center", 0.5f}, {"right", 1}, {"bottom", 1}, {"end", 1}});
}

/// A label that grows with its text grows away from the side that the text keeps to.
Vec2 ReadPivot(const Source& keys) {
    if (keys["pivot"]) return ReadPoint(keys["pivot"]);
    const std::string overflow = keys["overflow"].Or("");
    if (overflow == "growHeight") return {0.5f, 1};
    return {overflow == "grow" ? ReadAlignment(keys["align"], 0.5f) : 0.5f, 0.5f};
}

Rect Place(Vec2 size, const Rect& area, Vec2 point) {
    const Vec2 min = area.Min() + (area.Size() - size) * point;
    return Rect::FromCorners(min, min + size);
}

/// An element with its measurements.
class Box {
public:
    Box(Element& element, const Theme& theme)
        : m_element(element),
          m_keys(element.keys),
          m_margin(Sides::Read(m_keys["margin"])),
          m_padding(Sides::Read(m_keys["padding"])),
          m_gap(ReadVec2(m_keys["gap"], Vec2(kDefaultGap))),
          m_isPlaced(m_keys["at"] || m_keys["follow"]) {
        // Set before any arranging, since PlaceAt, rigid boxes and Element::Origin all depend on
        // it.
        element.pivot = ReadPivot(m_keys);
        if (m_keys["flow"]) {
            m_flow = m_keys["flow"].Choose<Flow>(
                {{"stack", Flow::Stack}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}});
        }
        // Placed children are kept apart so that they neither add to this box's content length nor
        // take a slot in its flow.
        for (Element& child : element.children) {
            Box box(child, theme);
            (box.m_isPlaced ? m_placed : m_flowing).push_back(std::move(box));
        }
        // Must come last: ContentLength needs the flow and the finished lengths of the flowing
        // children.
        for (const Axis axis : {kX, kY}) m_lengths[axis] = ReadLength(axis, ContentLength(axis, theme));
    }

    /// Takes its place in `area`, in which it has no neighbours.
    void ArrangeIn(const Rect& area, Screen screen, Vec2 point = Vec2(0.5f)) {
        const Rect room = m_margin.Inside(area);
        Vec2 size;
        for (const Axis axis : {kX, kY}) {
            const Length& length = m_lengths[axis];
            // The weight only says whether to fill here; its amount matters in ArrangeLine, where
            // neighbours compete.
            size[axis] = length.weight > 0 || length.stretches ? room.Size()[axis] : length.natural;
        }
        m_element.boxes[screen] = m_keys["at"] ? PlaceAt(size, room) : Place(size, room, point);
        ArrangeChildren(screen);
    }

private:
    float Outer(Axis axis) const { return m_lengths[axis].natural + m_margin.Total()[axis]; }
    bool FlowsAlong(Axis axis) const { return m_flow == (axis == kX ? Flow::Row : Flow::Column); }

    glm::ivec2 GridShape() const {
        // Both counts are at least 1, so ArrangeGrid can divide by them. Rows round up: 7 children
        // in 3 columns give (7 + 2) / 3 = 3 rows.
        const int columns = std::max<int>(1, m_keys["columns"].As<uint16_t>());
        return {columns, std::max(1, (static_cast<int>(m_flowing.size()) + columns - 1) / columns)};
    }

    Length ReadLength(Axis axis, Length content) const {
        Source given = m_keys[axis == kX ? "width" : "height"];
        const Source size = m_keys["size"];
        if (size.IsList() && size.Items().size() != 2) size.Fail("expected [width, height]");
        // `width` and `height` win over `size`, and a single `size` value serves both axes.
        if (!given && size) given = size.IsList() ? size.Items()[axis] : size;

        const std::string text = given.Or("auto");
        // With `at`, the element keeps its content's size: neither stretching nor a child's wish
        // to fill carries over.
        if (text == "auto") return m_keys["at"] ? Length{.natural = content.natural} : content;
        if (text == "fit") return {.natural = content.natural};
        if (!text.starts_with("fill")) return {.natural = given.As<float>()};
        // "fill 2" has weight 2 and plain "fill" weight 1. The natural length stays, because a
        // parent still measures itself by it.
        const float weight = text == "fill" ? 1 : given.Scalar(text.substr(text.rfind(' ') + 1)).As<float>();
        return {.natural = content.natural, .weight = weight};
    }

    Length ContentLength(Axis axis, const Theme& theme) const {
        if (m_element.kind == ElementKind::Label) return LabelLength(axis, theme);
        if (m_element.kind == ElementKind::Sprite && m_keys["image"] && !m_keys["flow"] && m_flowing.empty()) {
            // A picture keeps its own size and stretches only when it follows something.
            return {.natural = theme.sprites.Find(m_keys["image"], m_keys["atlas"]).size[axis],
                    .stretches = m_keys.Has("follow")};
        }

        Length length{.stretches = true};
        for (const Box& child : m_flowing) {
            // Along the flow the children add up, across it the largest counts. Each brings a gap,
            // and the one too many comes off after the loop: 100 and 60 in a row with gap 12 give
            // 184 - 12 = 172.
            length.natural = FlowsAlong(axis) ? length.natural + child.Outer(axis) + m_gap[axis]
                                              : std::max(length.natural, child.Outer(axis));
            // A filling child makes its parent fill too, with weight 1 however many such children
            // there are.
            if (child.m_lengths[axis].weight > 0) length.weight = 1;
        }
        if (FlowsAlong(axis) && !m_flowing.empty()) length.natural -= m_gap[axis];
        // A grid flows along neither axis, so the length so far is that of the largest child, and
        // each cell gets it. At 50 wide with 3 columns and gap 12 that is 62 * 3 - 12 = 174.
        if (m_flow == Flow::Grid) length.natural = (length.natural + m_gap[axis]) * GridShape()[axis] - m_gap[axis];
        length.natural += m_padding.Total()[axis];
        return length;
    }

    Length LabelLength(Axis axis, const Theme& theme) const {
        const float font = m_keys["font"].As<float>();
        const int lines = m_keys["lines"].Or<uint8_t>(1);
        // Rounded up to an even number, so that half of it is whole: font 18 on one line gives
        // 22.5, which becomes 24. With `lines: 0` the natural height is 0 and the label fills
        // instead.
        if (axis == kY) return {.natural = 2 * std::ceil(font * kLineHeight * lines / 2), .weight = lines ? 0.f : 1.f};
        // An icon is as wide as one line is high.
        if (m_keys["icon"]) return {.natural = 2 * std::ceil(font * kLineHeight / 2)};
        if (!m_keys["text"] || lines != 1) return {.natural = kUnknownTextWidth, .weight = 1};

        const auto widthOf = [&](const std::string& text) {
            const FontFile& face = m_keys["bold"].Or(false) ? kBoldFont : kRegularFont;
            return TextWidth(Engine::Utf8::Decode(Engine::StripMarkup(text)), face, font);
        };
        float width = widthOf(m_keys["text"].Text());
        // Where the text has a translation, the wider of the text as written and its English
        // decides, so either fits.
        if (const Translation* text = theme.texts.Find(m_keys["text"].Text())) {
            width = std::max(width, widthOf(text->english));
        }
        return {.natural = 2 * std::ceil((width + kLabelSlack) / 2), .stretches = true};
    }

    /// `at` is a point, [x, y] from the centre, or [point, x, y] where distances from an edge count inwards.
    Rect PlaceAt(Vec2 size, const Rect& room) const {
        std::vector<Source> parts = m_keys["at"].OneOrMany();
        const bool namesPoint = !parts.empty() && !parts.front().IsNumber();
        const Vec2 point = namesPoint ? ReadPoint(parts.front()) : Vec2(0.5f);
        if (namesPoint) parts.erase(parts.begin());
        if (!parts.empty() && parts.size() != 2) m_keys["at"].Fail("expected a point, [x, y] or [point, x, y]");

        Vec2 offset = parts.empty() ? Vec2(0) : Vec2(parts[0].As<float>(), parts[1].As<float>());
        // Only a coordinate of 1 flips the sign: [topRight, 10, 20] lies 10 left of and 20 below
        // the corner, while from the centre, left or bottom positive still means right and up.
        for (const Axis axis : {kX, kY}) offset[axis] *= point[axis] == 1 ? -1 : 1;
        // A named point aligns the same point of the element with it; bare numbers say where the
        // pivot goes, counted from the room's centre.
        const Vec2 min = namesPoint ? Place(size, room, point).Min() : room.Center() - size * m_element.pivot;
        return Rect::FromCorners(min + offset, min + offset + size);
    }

    void ArrangeChildren(Screen screen) {
        Rect box = m_element.boxes[screen];
        // Children of a rigid or clipping element are laid out in a box of its design size, held
        // at the pivot, so they don't spread when the element grows.
        if (m_keys["rigid"].Or(m_element.Clips()))
            box = Place(m_element.boxes[kDesignScreen].Size(), box, m_element.pivot);
        // Placed children get the box without the padding taken off; only flowing ones stay inside
        // it.
        for (Box& child : m_placed) child.ArrangeIn(box, screen);

        const Rect inside = m_padding.Inside(box);
        switch (m_flow) {
            case Flow::Stack:
                for (Box& child : m_flowing) child.ArrangeIn(inside, screen);
                break;
            case Flow::Row: ArrangeLine(inside, screen, kX); break;
            case Flow::Column: ArrangeLine(inside, screen, kY); break;
            case Flow::Grid: ArrangeGrid(inside, screen); break;
        }
    }

    void ArrangeLine(const Rect& inside, Screen screen, Axis axis) {
        // Starts one gap too long because the loop takes off a gap for every child. In 400 with
        // gap 12, a fixed 100 and a filler leave 412 - 112 - 12 = 288 for the filler.
        float spare = inside.Size()[axis] + m_gap[axis];
        float weights = 0;
        for (const Box& child : m_flowing) {
            const float weight = child.m_lengths[axis].weight;
            spare -= m_gap[axis] + (weight > 0 ? child.m_margin.Total()[axis] : child.Outer(axis));
            weights += weight;
        }
        CheckFits(spare, axis);

        const bool spreads = m_keys["justify"].Or("") == "spread";
        // Fillers use up all that is spare, leaving nothing for `justify` to share out.
        const float unused = weights > 0 ? 0 : spare;
        // Spreading 3 children with 60 unused adds 30 to both gaps; a single child stays at the
        // start.
        const float gap = m_gap[axis] + (spreads ? unused / std::max<size_t>(m_flowing.size() - 1, 1) : 0);
        // By default a row is centred and a column begins at the top.
        float start = spreads ? 0 : unused * ReadAlignment(m_keys["justify"], axis == kX ? 0.5f : 0);
        const float across = ReadAlignment(m_keys["align"], 0.5f);
        for (Box& child : m_flowing) {
            const float weight = child.m_lengths[axis].weight;
            // Weights 1 and 2 share a spare 288 as 96 and 192. Margins come on top, since
            // ArrangeIn takes them off again.
            const float length =
                weight > 0 ? spare * weight / weights + child.m_margin.Total()[axis] : child.Outer(axis);
            // A column runs downwards while y points up, so each slot is measured from the top
            // edge.
            const Rect slot = axis == kX ? Rect{inside.x + start, inside.y, length, inside.height}
                                         : Rect{inside.x, inside.Max().y - start - length, inside.width, length};
            // Alignment counts from the top but points count from the bottom, hence the flipped y.
            // Along the line the slot fits exactly, so that coordinate has no effect.
            child.ArrangeIn(slot, screen, {across, 1 - across});
            start += length + gap;
        }
    }

    void ArrangeGrid(const Rect& inside, Screen screen) {
        const glm::ivec2 shape = GridShape();
        // Adding one gap makes all steps equal: 396 wide with 3 columns and gap 12 gives steps of
        // 136 and cells of 124.
        const Vec2 step = (inside.Size() + m_gap) / Vec2(shape);
        const Vec2 cell = step - m_gap;
        for (int index = 0; Box & child : m_flowing) {
            for (const Axis axis : {kX, kY}) {
                // One cell's shortfall is multiplied by the cells on the axis, so a child 10 too
                // wide in 3 columns is reported as 30.
                if (child.m_lengths[axis].weight == 0) CheckFits((cell[axis] - child.Outer(axis)) * shape[axis], axis);
            }
            // Cells fill from left to right, then downwards.
            const Vec2 corner(inside.x + step.x * (index % shape.x), inside.Max().y - step.y * (index / shape.x));
            child.ArrangeIn({corner.x, corner.y - cell.y, cell.x, cell.y}, screen);
            ++index;
        }
    }

    void CheckFits(float spare, Axis axis) const {
        constexpr float kTolerance = 0.5f;
        // Half a unit is let through as rounding; `spill` lifts the check altogether.
        if (spare >= -kTolerance || m_keys["spill"].Or(false)) return;
        m_keys.Fail(fmt::format("the children of '{}' need {:.0f} more units of {}; make room, or say `spill: true`",
                                m_element.name, -spare, axis == kX ? "width" : "height"));
    }

    Element& m_element;
    // Refers into the element, which must outlive the box. It must stay declared ahead of the
    // members whose initialisers read it.
    const Source& m_keys;
    Sides m_margin;
    Sides m_padding;
    Vec2 m_gap;
    /// It takes no part in its parent's flow.
    bool m_isPlaced;
    Flow m_flow = Flow::Stack;
    std::array<Length, 2> m_lengths;
    std::vector<Box> m_flowing;
    std::vector<Box> m_placed;
};

}  // namespace

Sides Sides::Read(const Source& sides) {
    if (!sides.IsList() || sides.Items().size() == 2) return {ReadVec2(sides, {}), ReadVec2(sides, {})};
    const std::vector<float> numbers = sides.Floats(4);
    // The list runs left, top, right, bottom, while `min` wants left and bottom, and `max` right
    // and top.
    return {{numbers[0], numbers[3]}, {numbers[2], numbers[1]}};
}

Rect ScreenBox(Screen screen) {
    // Centred on the origin. The larger screen differs in width, height and proportions, so
    // movement shows on both axes.
    const Vec2 size = screen == kDesignScreen ? Vec2(1280, 720) : Vec2(1600, 960);
    return Rect::FromCorners(-size / 2.0f, size / 2.0f);
}

void Arrange(Element& root, const Theme& theme) {
    Box box(root, theme);
    for (const Screen screen : {kDesignScreen, kLargerScreen}) box.ArrangeIn(ScreenBox(screen), screen);
}

}  // namespace Content
