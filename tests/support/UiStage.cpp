/*
 * Builds the interface root, the default font and two atlases with equal content but separate
 * textures, then adds widgets through the Add template, which sets their parent and position.
 */
#include "tests/support/UiStage.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/Atlas.h"
#include "tests/support/Folders.h"

namespace Testing {
namespace {

using namespace Engine;

std::shared_ptr<Atlas> MakeAtlas() {
    constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    // Four cells of 16x16 side by side, so each sprite below is a quarter of the width: 0.25 * 64
    // = 16 pixels.
    Image image(64, 16, Color32{});
    image.Paste(16, 0, Image(16, 16, kRed));
    // Inset by 4 on each side of the red cell, which leaves the border that the rim margins
    // describe.
    image.Paste(20, 4, Image(8, 8, kBlue));
    image.Paste(32, 0, Image(8, 8, kRed));
    image.Paste(40, 0, Image(8, 8, kGreen));
    image.Paste(32, 8, Image(8, 8, kBlue));
    auto atlas = std::make_shared<Atlas>(std::make_shared<Texture>(image));
    // Point sampling keeps the colours of neighbouring cells from mixing at their edges.
    atlas->GetTexture()->filter = TextureFilter::Point;

    const Vec2 size(16);
    const Margins rim{Vec2(4), Vec2(4)};
    atlas->Add("plain", {{0, 0, 0.25f, 1}, size});
    atlas->Add("framed", {{0.25f, 0, 0.25f, 1}, size, rim});
    atlas->Add("glowing", {{0.25f, 0, 0.25f, 1}, size, rim, rim});
    atlas->Add("quarters", {{0.5f, 0, 0.25f, 1}, size});
    return atlas;
}

}  // namespace

// The panel is looked up through root, so root must stay declared before it.
UiStage::UiStage()
    : root(UiRoot::Create()),
      panel(*root.GetNode().Find("Panel")->GetComponent<Panel>()),
      atlas(MakeAtlas()),
      otherAtlas(MakeAtlas()) {
    SetDefaultFont(std::make_shared<Font>(FontsFolder()));
}

Sprite& UiStage::AddSprite(const std::string& name, Vec2 position, Vec2 size, Handle<Component> parent) {
    Sprite& sprite = Add<Sprite>(position, parent);
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName(name);
    sprite.SetSize(size);
    return sprite;
}

Label& UiStage::AddLabel(std::string_view text, Vec2 position, Vec2 size, Handle<Component> parent) {
    Label& label = Add<Label>(position, parent);
    label.SetText(text);
    label.SetSize(size);
    return label;
}

}  // namespace Testing
