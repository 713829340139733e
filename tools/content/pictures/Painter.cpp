/*
 * Resolves a recipe and paints its layers in order onto a canvas. Painter::Paint sizes the canvas
 * and hands over to Painting, which walks the layers recursively: groups pass on a Space with a
 * new transform, and shapes become masks that brushes fill. A shape's effects are made from those
 * masks and go down from back to front: shadow, glow, outline, fill, inset, stroke. A group that
 * needs its own sheet is painted apart and then merged pixel by pixel.
 */
#include "tools/content/pictures/Painter.h"

#include <fmt/format.h>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "tools/content/pictures/Brush.h"
#include "tools/content/pictures/Shapes.h"

namespace Content {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kDeepestNesting = 32;

/// Where a group's layers go.
struct Space {
    Transform toPixels;
    Vec2 box;
    float opacity = 1;
    int depth = 0;

    // The square root of the growth in area gives a single factor for uneven zoom: 2 by 8 counts
    // as 4. Mirroring makes the determinant negative, hence the absolute value.
    float PixelsPerUnit() const { return std::sqrt(std::abs(glm::determinant(toPixels))); }
};

/// A shadow or glow, in pixels.
struct Haze {
    Vec2 offset;
    float blur = 0;
    Source paint;

    float Reach() const { return blur + std::max(std::abs(offset.x), std::abs(offset.y)); }
};

/// A border, in pixels.
struct Band {
    float width = 0;
    Source paint;
};

Haze ReadShadow(const Source& shadow, float pixelsPerUnit) {
    if (!shadow) return {};
    const std::vector<Source>& parts = shadow.Items();
    if (parts.size() != 4) shadow.Fail("expected [x, y, blur, colour]");
    // The offset is scaled but not turned, so a shadow falls the same way on the canvas however
    // its layer is rotated.
    return {Vec2(parts[0].As<float>(), parts[1].As<float>()) * pixelsPerUnit, parts[2].As<float>() * pixelsPerUnit,
            parts[3]};
}

Band ReadBand(const Source& band, float pixelsPerUnit) {
    if (!band) return {};
    if (band.Items().size() != 2) band.Fail("expected [width, colour]");
    return {band.Items()[0].As<float>() * pixelsPerUnit, band.Items()[1]};
}

/// How a layer is painted, apart from its shape and fill.
struct Style {
    // Lengths are in units of the surrounding space, so a layer's own `zoom` changes its shape but
    // not the width of its lines, borders or blur.
    Style(const Source& layer, const Space& space)
        : shadow(ReadShadow(layer["shadow"], space.PixelsPerUnit())),
          inset(ReadShadow(layer["inset"], space.PixelsPerUnit())),
          glow(ReadBand(layer["glow"], space.PixelsPerUnit())),
          outline(ReadBand(layer["outline"], space.PixelsPerUnit())),
          stroke(ReadBand(layer["stroke"], space.PixelsPerUnit())),
          lineWidth(layer["width"].Or(0.0f) * space.PixelsPerUnit()),
          blur(layer["blur"].Or(0.0f) * space.PixelsPerUnit()),
          opacity(space.opacity * layer["opacity"].Or(1.0f)) {
        if (!layer["blend"]) return;
        blend = layer["blend"].Choose<Blend>(
            {{"normal", Blend::Normal}, {"add", Blend::Add}, {"erase", Blend::Erase}, {"atop", Blend::Atop}});
    }

    /// How far from the shape's edge anything is painted or looked at.
    float Reach() const {
        // The masks are cropped by this distance, so too small a value would cut off soft edges.
        // The stroke is absent because it is confined to the body.
        return lineWidth / 2 + outline.width + blur + std::max({shadow.Reach(), inset.Reach(), glow.width}) + 1;
    }

    Haze shadow, inset;
    Band glow, outline, stroke;
    float lineWidth, blur, opacity;
    Blend blend = Blend::Normal;
};

/// Scales, skews and turns about `anchor`, then moves it to `at`.
Transform Placement(const Source& layer, Vec2 anchor, Vec2 defaultPlace) {
    // The steps act on a point in reverse order: it is taken relative to the anchor, zoomed,
    // skewed, turned and then moved. As y points down, a skew of 45 at zoom 1 shifts a point 10
    // above the anchor 10 to the right.
    Transform skew(1);
    skew[1].x = -std::tan(glm::radians(layer["skew"].Or(0.0f)));
    const Transform placed = glm::translate(Transform(1), ReadVec2(layer["at"], defaultPlace));
    const Transform turned = glm::rotate(placed, glm::radians(layer["rotate"].Or(0.0f))) * skew;
    return glm::translate(glm::scale(turned, ReadVec2(layer["zoom"], Vec2(1))), -anchor);
}

/// Erasing and painting atop reach only the group's own layers.
bool NeedsOwnSheet(const Source& group) {
    const auto usesWhatIsBelow = [](const Source& layer) {
        const std::string blend = layer["blend"].Or("");
        return blend == "erase" || blend == "atop";
    };
    const Source layers = group["layers"];
    // A shadow or glow needs the coverage of the whole group at once. Opacity by itself needs no
    // sheet; it is multiplied into each layer instead.
    return group["blend"] || group["shadow"] || group["glow"] || std::ranges::any_of(layers.Items(), usesWhatIsBelow);
}

// Maps pixels back to coordinates from 0 to 1 across the box. The minimum size keeps the matrix
// invertible for a flat shape, such as a horizontal line.
Transform ToUnitBox(const Transform& toPixels, const Engine::Rect& box) {
    return glm::inverse(glm::scale(glm::translate(toPixels, box.Min()), glm::max(box.Size(), 1e-3f)));
}

}  // namespace

class Painting {
public:
    Painting(const Painter& painter, const Painter::Translate& translate, Canvas& canvas)
        : m_painter(painter), m_translate(translate), m_canvas(canvas) {}

    void PaintLayers(const Source& layers, const Space& space) {
        if (space.depth > kDeepestNesting) layers.Fail("the recipe uses itself");
        for (const Source& written : layers.Items()) {
            // Resolved before the test below, because a `use` may turn out to be a group.
            const Source layer = m_painter.Resolve(written);
            if (layer.Has("layers")) {
                PaintGroup(layer, space);
            } else {
                PaintShape(layer, space);
            }
        }
    }

private:
    void PaintGroup(const Source& group, const Space& outer) {
        group.AllowKeys({"layers", "size", "border", "bleed", "scale", "format", "at", "rotate", "zoom", "skew",
                         "opacity", "blend", "shadow", "glow"});
        const Vec2 box = ReadVec2(group["size"], outer.box);
        // The group's middle lands on the middle of the outer box unless `at` says otherwise.
        // Opacity starts at 1 because a sheet is faded once, when it is merged.
        Space space{outer.toPixels * Placement(group, box / 2.0f, outer.box / 2.0f), box, 1, outer.depth + 1};
        const Style style(group, outer);
        if (!NeedsOwnSheet(group)) {
            space.opacity = style.opacity;
            return PaintLayers(group["layers"], space);
        }

        // As large as the canvas, so the same transform and pixel positions hold on both.
        Canvas sheet(m_canvas.Area().Size());
        Painting(m_painter, m_translate, sheet).PaintLayers(group["layers"], space);
        PaintBehind(sheet.Coverage(), style, ToUnitBox(space.toPixels, {0, 0, box.x, box.y}));
        for (int y = 0; y < sheet.Area().max.y; ++y) {
            for (int x = 0; x < sheet.Area().max.x; ++x)
                m_canvas.Put(x, y, sheet.At(x, y) * style.opacity, style.blend);
        }
    }

    void PaintShape(const Source& layer, const Space& outer) {
        const Shape shape = ReadShape(layer, {outer.box, *m_painter.m_icons, m_translate},
                                      {"at", "rotate", "zoom", "skew", "fill", "width", "stroke", "outline", "shadow",
                                       "glow", "inset", "blur", "opacity", "blend"});
        const Transform toPixels = outer.toPixels * Placement(layer, shape.anchor, shape.anchor);
        const Outline outline = shape.outline.Transformed(toPixels);
        const Transform toBox = ToUnitBox(toPixels, shape.outline.Bounds());
        const Style style(layer, outer);

        const Vec2 canvasSize = m_canvas.Area().Size();
        // The canvas is widened by the reach as well, since a shape just outside it can still cast
        // a shadow or blur into view.
        const PixelArea area = PixelArea::Around(outline.Bounds(), style.Reach())
                                   .Within(PixelArea::Around({0, 0, canvasSize.x, canvasSize.y}, style.Reach()));
        const bool isLine = style.lineWidth > 0;
        const auto edges = [&](float reach) {
            return Mask::Edges(outline, style.lineWidth / 2 + reach, !isLine, area);
        };
        Mask body = isLine ? edges(0) : Mask::Fill(outline, area);
        body.Blur(style.blur);

        // The outline's mask reaches to both sides of the edge and is painted beneath the body, so
        // an opaque fill hides its inner half.
        const Mask whole = style.outline.paint ? edges(style.outline.width).Unite(body) : body;
        PaintBehind(whole, style, toBox);
        Apply(style.outline.paint, whole, style, toBox);
        // White stands in when there is neither a fill nor a stroke; with just a stroke the inside
        // stays unpainted.
        Apply(layer["fill"] || style.stroke.paint ? layer["fill"] : layer.Scalar("FFFFFF"), body, style, toBox);
        // The inset is what lies outside the moved shape, blurred and cut to the unmoved one: an
        // offset of 4 downwards leaves a band along the top edge.
        if (style.inset.paint) {
            Apply(style.inset.paint, body.Shifted(style.inset.offset).Invert().Blur(style.inset.blur).Intersect(body),
                  style, toBox);
        }
        // Cutting to the body leaves the inner side of the band, so the border of a filled shape
        // does not grow outwards.
        if (style.stroke.paint) Apply(style.stroke.paint, edges(style.stroke.width).Intersect(body), style, toBox);
    }

    void PaintBehind(const Mask& whole, const Style& style, const Transform& toBox) {
        if (style.shadow.paint) {
            Apply(style.shadow.paint, whole.Shifted(style.shadow.offset).Blur(style.shadow.blur), style, toBox);
        }
        if (style.glow.paint) Apply(style.glow.paint, Mask(whole).Blur(style.glow.width), style, toBox);
    }

    void Apply(const Source& paint, const Mask& mask, const Style& style, const Transform& toBox) {
        if (paint) Brush(paint, m_painter.m_palette, toBox).Paint(m_canvas, mask, style.opacity, style.blend);
    }

    const Painter& m_painter;
    const Painter::Translate& m_translate;
    Canvas& m_canvas;
};

Painter Painter::Load(Reader& reader) {
    Painter painter;
    painter.m_palette = Palette::Load(reader);
    painter.m_icons = std::make_shared<IconNames>(IconNames::Load(reader));
    for (const Source& file : reader.YamlFolder("theme/recipes")) painter.m_recipes.Define(file);
    return painter;
}

Painter Painter::WithRecipes(const Source& recipes) const {
    // Works on a copy, so the painter it is called on keeps its own set of recipes. The icon table
    // is shared between the two.
    Painter painter = *this;
    painter.m_recipes.Define(recipes);
    return painter;
}

Source Painter::Resolve(const Source& recipe) const {
    Source resolved = recipe;
    // What replaces a `use` may contain another one, so this repeats, handing on the remaining
    // keys each time. The limit ends recipes that lead back to themselves.
    for (int depth = 0; resolved.Has("use"); ++depth) {
        if (depth > kDeepestNesting) recipe.Fail("the recipe uses itself");
        resolved = m_recipes.Apply(resolved["use"], Without(resolved, "use"));
    }
    return resolved;
}

Bitmap Painter::Paint(const Source& written, float pixelsPerUnit, const Translate& translate) const {
    const Source recipe = Resolve(written);
    recipe.AllowKeys({"size", "layers", "border", "bleed", "scale", "format", "localized"});
    const float scale = recipe["scale"].Or(pixelsPerUnit);
    const std::vector<float> size = recipe["size"].Floats(2);
    const Vec2 box(size[0], size[1]);
    const float bleed = recipe["bleed"].Or(0.0f);

    // Bleed is added on both sides: 100 units with a bleed of 10 at scale 2 make 240 pixels.
    const Vec2 pixels = glm::round((box + 2 * bleed) * scale);
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargestSide) {
        recipe["size"].Fail(fmt::format("a picture's sides are 1 to {} pixels long", kLargestSide));
    }
    const Translate asWritten = [](const Source& text) { return text.Text(); };
    // Points are shifted by the bleed before they are scaled, so in that example the box begins at
    // pixel 20.
    const Transform toPixels = glm::translate(glm::scale(Transform(1), Vec2(scale)), Vec2(bleed));
    Canvas canvas{glm::ivec2(pixels)};
    Painting(*this, translate ? translate : asWritten, canvas).PaintLayers(recipe["layers"], {toPixels, box});
    return canvas.ToBitmap();
}

}  // namespace Content
