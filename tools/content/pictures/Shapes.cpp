/*
 * Turns one layer of a recipe into an outline and its anchor. ReadShape walks the table of kinds,
 * takes the first whose naming key the layer has, checks the keys and calls that kind's reader.
 * Shapes built around the origin pass through Centred, which moves them to the middle of the box;
 * those with coordinates of their own pass through InPlace and stay where they are.
 */
#include "tools/content/pictures/Shapes.h"

#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/base/Utf8.h"
#include "tools/content/pictures/Glyphs.h"

namespace Content {
namespace {

// The anchor is the middle of the box, even where the outline is lopsided, as an arc can be.
Shape Centred(const Outline& aroundOrigin, const ShapeContext& context) {
    return {aroundOrigin.Transformed(glm::translate(Transform(1), context.box / 2.0f)), context.box / 2.0f};
}

Shape InPlace(Outline outline) {
    // Must be read before the outline is moved from.
    const Vec2 center = outline.Bounds().Center();
    return {std::move(outline), center};
}

Outline::Contour ReadPoints(const Source& points) {
    if (points.Items().size() < 2) points.Fail("expected a list of at least two points");
    Outline::Contour contour;
    for (const Source& point : points.Items()) contour.push_back(ReadVec2(point, {}));
    return contour;
}

Shape RoundedPolygon(const Outline::Contour& corners, const Source& radius) {
    return InPlace(Outline::Polygon(corners, radius ? radius.Floats(corners.size()) : std::vector{0.0f}));
}

// One number insets the box on all sides, two are a size centred in it, and four fill the Rect
// directly. In a box of 100 by 40, 5 gives the corners (5, 5) and (95, 35), and [60, 20] gives
// (20, 10) and (80, 30).
Engine::Rect ReadRectangle(const Source& value, Vec2 box) {
    if (!value.IsList()) return Engine::Rect::FromCorners(Vec2(value.Or(0.0f)), box - value.Or(0.0f));
    if (value.Items().size() == 2) {
        const Vec2 size = ReadVec2(value, {});
        return Engine::Rect::FromCorners((box - size) / 2.0f, (box + size) / 2.0f);
    }
    const std::vector<float> numbers = value.Floats(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Shape ReadRect(const Source& layer, const ShapeContext& context) {
    const Engine::Rect rect = ReadRectangle(layer["rect"], context.box);
    // Starts at the minimum corner and goes along the x axis first; a list of radii follows the
    // same order.
    return RoundedPolygon({rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}}, layer["radius"]);
}

Shape ReadCircle(const Source& layer, const ShapeContext& context) {
    const Vec2 angles = ReadVec2(layer["arc"], {0, 360});
    return Centred(Outline::Arc(ReadVec2(layer["circle"], context.box / 2.0f), angles.x, angles.y), context);
}

Shape ReadPolygon(const Source& layer, const ShapeContext&) {
    return RoundedPolygon(ReadPoints(layer["polygon"]), layer["radius"]);
}

Shape ReadLine(const Source& layer, const ShapeContext&) {
    return InPlace({{ReadPoints(layer["line"])}});
}

Shape ReadStar(const Source& layer, const ShapeContext& context) {
    const float reach = layer["star"].As<float>();
    const int points = layer["points"].Or<uint8_t>(5);
    // `inner` is a fraction of the reach: a star of 20 has its inner points at 10 by default.
    return Centred(Outline::Star(points, reach, reach * layer["inner"].Or(0.5f), layer["radius"].Or(0.0f)), context);
}

Shape ReadPath(const Source& layer, const ShapeContext&) {
    return InPlace(Outline::Path(layer["path"].Text()));
}

Shape ReadIcon(const Source& layer, const ShapeContext& context) {
    const float size = layer["size"].Or(std::min(context.box.x, context.box.y));
    return Centred(IconOutline(context.icons.CodePoint(layer["icon"]), size), context);
}

Shape ReadText(const Source& layer, const ShapeContext& context) {
    const std::u32string text = Engine::Utf8::Decode(context.translate(layer["text"]));
    const Outline outline = TextOutline(text, layer["bold"].Or(true) ? kBoldFont : kRegularFont,
                                        layer["size"].As<float>(), layer["spacing"].Or(0.0f));
    // Only ever shrinks: a text 200 wide with 150 to fit is scaled by 0.75, one 100 wide stays as
    // it is. The lower bound of 1 avoids dividing by zero for an empty text.
    const float shrink = std::min(1.0f, layer["fit"].Or(context.box.x) / std::max(outline.Bounds().width, 1.0f));
    // Scaling works about the origin, so it has to come before the move to the middle.
    return Centred(outline.Transformed(glm::scale(Transform(1), Vec2(shrink))), context);
}

struct ShapeKind {
    /// The first is the one that names the kind.
    std::vector<std::string_view> keys;
    Shape (*read)(const Source&, const ShapeContext&);
};

// The order decides when a layer has the naming keys of two kinds. Keys such as `radius` and
// `size` belong to several kinds, so they must not stand first.
const ShapeKind kShapeKinds[] = {
    {{"rect", "radius"}, ReadRect},
    {{"circle", "arc"}, ReadCircle},
    {{"polygon", "radius"}, ReadPolygon},
    {{"line"}, ReadLine},
    {{"star", "points", "inner", "radius"}, ReadStar},
    {{"path"}, ReadPath},
    {{"icon", "size"}, ReadIcon},
    {{"text", "size", "bold", "spacing", "fit"}, ReadText},
};

}  // namespace

Vec2 ReadVec2(const Source& pair, Vec2 fallback) {
    if (!pair) return fallback;
    const std::vector<float> numbers = pair.Floats(2);
    return {numbers[0], numbers[1]};
}

Shape ReadShape(const Source& layer, const ShapeContext& context, std::vector<std::string_view> commonKeys) {
    for (const ShapeKind& kind : kShapeKinds) {
        if (!layer.Has(kind.keys.front())) continue;
        commonKeys.insert(commonKeys.begin(), kind.keys.begin(), kind.keys.end());
        layer.AllowKeys(commonKeys);
        // Bad geometry is reported as an invalid_argument that knows no place in the file, so it
        // is turned into a failure of this layer.
        try {
            return kind.read(layer, context);
        } catch (const std::invalid_argument& error) {
            layer.Fail(error.what());
        }
    }
    layer.Fail("a layer needs one of rect, circle, polygon, line, star, path, icon, text, layers or use");
}

}  // namespace Content
