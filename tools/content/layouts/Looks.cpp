/*
 * Turns one layout element into the JSON of the component that draws it. LooksOf picks a builder
 * by the element's kind; most builders start from WidgetOf, which itself starts from BoxOf, and
 * then add their own keys. Sprites and pictures also note in the shared ArtSupply which bundles
 * and sprites they need, and the built-in layouts later copy their art by that record. Keys that
 * were not given are mostly left out of the result.
 */
#include "tools/content/layouts/Looks.h"

#include "engine/base/Utf8.h"
#include "tools/content/framework/Package.h"
#include "tools/content/layouts/Fields.h"
#include "tools/content/layouts/Theme.h"
#include "tools/content/pictures/Shapes.h"

namespace Content {

using Engine::Json;

namespace {

// Replaces the type that BoxOf wrote and adds depth and colour, the keys that sprites, pictures,
// swatches and labels have in common.
Json WidgetOf(const Element& element, const char* type, const Theme& theme) {
    const Source& keys = element.keys;
    Json widget = BoxOf(element);
    widget["type"] = type;
    if (keys["depth"]) widget["depth"] = theme.Depth(keys["depth"]);

    Engine::Color color = keys["color"] ? theme.palette.Read(keys["color"]) : Engine::Color::kWhite;
    // Tested before `alpha` is multiplied in, so an element with children may still fade through
    // `alpha`; only a translucent `color` is refused.
    if (color.a < 1 && !element.children.empty()) {
        keys["color"].Fail("a translucent colour fades the children too; put them beside this node, or say `alpha`");
    }
    // The two multiply: a colour of alpha 0.5 with `alpha: 0.5` is written with 0.25. White at
    // full alpha is not written at all.
    color.a *= keys["alpha"].Or(1.0f);
    if (color != Engine::Color::kWhite) widget["color"] = ToJson(color);
    return widget;
}

// Fails at the given place unless the bundle has been built already, so a misspelt picture stops
// the layout here. The set keeps one entry however many elements use the bundle.
void UseBundle(const std::string& bundle, const Source& name, Reader& reader, ArtSupply& art) {
    if (!reader.BuiltExists(fmt::format("{}/{}", kPackageFolder, BundlePath(bundle)))) {
        name.Fail(fmt::format("nothing in content/atlases/ or content/pictures/ makes {}", bundle));
    }
    art.bundles.insert(BundlePath(bundle));
}

Json SpriteOf(const Element& element, const Theme& theme, Reader& reader, ArtSupply& art) {
    const Source& keys = element.keys;
    Json sprite = WidgetOf(element, "Sprite", theme);
    // Without an `image`, some sprite of the atlas stands in, so that the atlas's name and bundle
    // are still known.
    const SpriteInfo info =
        keys["image"] ? theme.sprites.Find(keys["image"], keys["atlas"]) : theme.sprites.AnyOf(keys["atlas"]);
    const std::string atlas = fmt::format("ui/atlas/{}.u", info.atlas);
    UseBundle(atlas, keys, reader, art);
    // Noted even when the element names no sprite. WriteBuiltIns cuts down just those atlases that
    // have an entry here and copies the others whole.
    art.sprites[BundlePath(atlas)].insert(info.name);
    sprite[art.isBuiltIn ? "atlas" : "mAtlasPath"] = info.atlas;
    if (keys["image"]) sprite["sprite"] = info.name;
    if (info.isLocalized) sprite["m_isLocalize"] = true;
    // Takes `flip: x` as well as `flip: [x, y]`; each axis sets its own key.
    for (const Source& axis : keys["flip"].OneOrMany()) {
        sprite[axis.Choose<const char*>({{"x", "flipX"}, {"y", "flipY"}})] = true;
    }
    return sprite;
}

Json PictureOf(const Element& element, const Theme& theme, Reader& reader, ArtSupply& art) {
    Json picture = WidgetOf(element, "Picture", theme);
    // A picture may go without an image; it then needs no bundle. An image "hall" needs
    // "ui/bg/hall.u".
    if (const Source image = element.keys["image"]) {
        UseBundle(fmt::format("ui/bg/{}.u", image.Text()), image, reader, art);
        picture[art.isBuiltIn ? "texture" : "mAssetPath"] = image.Text();
    }
    return picture;
}

// An icon wins over a text when both are given, and is written as the single character of its code
// point. A Chinese text is written as a key, any other text as itself.
void SetLabelText(Json& label, const Source& keys, const Theme& theme) {
    if (keys["icon"]) {
        label["text"] = Engine::Utf8::Encode(std::u32string(1, theme.icons.CodePoint(keys["icon"])));
    } else if (const Source text = keys["text"]) {
        theme.texts.Require(text.Text(), text);
        label[HasChinese(text.Text()) ? "textKey" : "text"] = text.Text();
    }
}

Json LabelOf(const Element& element, const Theme& theme) {
    using Word = const char*;
    const Source& keys = element.keys;
    Json label = WidgetOf(element, "Label", theme);
    SetLabelText(label, keys, theme);
    label["fontSize"] = ToJson(keys["font"].As<float>());
    if (keys["bold"].Or(false)) label["bold"] = true;
    if (keys["align"]) {
        label["align"] = keys["align"].Choose<Word>({{"left", "Left"}, {"center", "Center"}, {"right", "Right"}});
    }
    if (keys["valign"]) {
        label["verticalAlign"] =
            keys["valign"].Choose<Word>({{"top", "Top"}, {"center", "Middle"}, {"bottom", "Bottom"}});
    }
    if (keys["overflow"]) {
        label["overflow"] = keys["overflow"].Choose<Word>(
            {{"shrink", "Shrink"}, {"ellipsis", "Ellipsis"}, {"growHeight", "GrowHeight"}, {"grow", "Grow"}});
    }
    // A label holds one effect. The outline comes second, so it replaces the shadow when both are
    // given.
    for (const auto& [key, effect] : {std::pair("shadow", "Shadow"), std::pair("outline", "Outline")}) {
        if (!keys[key]) continue;
        label["effect"] = effect;
        label["effectColor"] = ToJson(theme.palette.Read(keys[key]));
    }
    return label;
}

// Does not start from WidgetOf, so a panel gets no size, pivot or colour; its alpha is a key of
// its own.
Json PanelOf(const Element& element, const Theme& theme) {
    const Source& keys = element.keys;
    Json panel = {{"type", "Panel"}};
    if (keys["depth"]) panel["depth"] = theme.Depth(keys["depth"]);
    if (keys["alpha"]) panel["alpha"] = keys["alpha"].As<float>();
    if (!element.Clips()) return panel;

    const Engine::Rect& box = element.boxes[kDesignScreen];
    panel["clips"] = true;
    panel["clipSize"] = ToJson(box.Size());
    // Measured from the element's origin: a box centred on (100, 50) with its origin at (100, 80)
    // gives [0, -30].
    panel["clipCenter"] = ToJson(box.Center() - element.Origin(kDesignScreen));
    panel["softness"] = ToJson(ReadVec2(keys["soft"], {}));
    return panel;
}

}  // namespace

Json BoxOf(const Element& element) {
    Json widget = {{"type", "Widget"}, {"size", ToJson(element.boxes[kDesignScreen].Size())}};
    // The pivot is written only when it is not the middle.
    if (element.pivot != Vec2(0.5f)) widget["pivot"] = ToJson(element.pivot);
    return widget;
}

Json LooksOf(const Element& element, const Theme& theme, Reader& reader, ArtSupply& art) {
    switch (element.kind) {
        case ElementKind::Node: break;
        case ElementKind::Widget: return WidgetOf(element, "Widget", theme);
        case ElementKind::Sprite: return SpriteOf(element, theme, reader, art);
        case ElementKind::Picture: return PictureOf(element, theme, reader, art);
        case ElementKind::Swatch: return WidgetOf(element, "Swatch", theme);
        case ElementKind::Label: return LabelOf(element, theme);
        case ElementKind::Panel: return PanelOf(element, theme);
    }
    // A plain node ends here, and so would a kind that has no case above.
    return nullptr;
}

}  // namespace Content
