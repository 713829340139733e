/*
 * Fills a picture slot from a bundle, and stretches a background over the screen. Showing a
 * picture clears the slot, records the name and folder, then starts a load whose callback puts the
 * result on the picture. The slot's template is held by a service, so one copy serves all callers.
 */
#include "ui/widgets/TextureCtrl.h"

#include "engine/assets/Template.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiRoot.h"
#include "resources/loaders/ImageLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIFlag.h"

namespace Common {
namespace {

/// Past the screen's edges, so that rounding leaves no line there.
constexpr float kOverhang = 2;

struct SlotTemplate {
    std::unique_ptr<UITemplateAssetBundleItem> assetItem;
};

}  // namespace

REFLECT(TextureCtrl);

TextureCtrl::TextureCtrl() = default;
TextureCtrl::~TextureCtrl() = default;

void TextureCtrl::LoadPrefab() {
    auto& loader = Service<SlotTemplate>().assetItem;
    loader = std::make_unique<UITemplateAssetBundleItem>(Modules::UI::UIFlag::ui_texture_bg);
    loader->Load();
}

Handle<Node> TextureCtrl::Prefab() {
    const auto& loader = Service<SlotTemplate>().assetItem;
    return loader && loader->Template ? &loader->Template->Root() : nullptr;
}

void TextureCtrl::Show(const std::string& name, std::string_view folder, AssetDecoding decoding) {
    // Asking again for the current picture neither reloads it nor restarts a load in progress.
    // Clearing forgets both names, so the same request then loads anew.
    if (name == mTextureName && folder == m_folder) return;
    Clear();
    if (name.empty()) return;
    if (!mTexture) mTexture = GetNode().GetComponent<Picture>();
    mTextureName = name;
    m_folder = folder;
    mTextureAssets = std::make_unique<ImageAssetBundleItem>(folder, name);
    // The picture component and the asset item are both set by now, because the callback uses them
    // unchecked and may run within this call.
    mTextureAssets->Load(Bind(this, &TextureCtrl::OnLoaded), decoding);
}

bool TextureCtrl::IsLoading() const {
    return mTextureAssets && !mTextureAssets->IsLoadComplete();
}

void TextureCtrl::Clear() {
    // Only a loaded picture is taken off, before its asset item goes. One given through SetTexture
    // has no asset item and stays.
    if (mTextureAssets && mTexture) mTexture->SetTexture(nullptr);
    mTextureAssets.reset();
    mTextureName.clear();
    m_folder.clear();
}

void TextureCtrl::SetTexture(std::shared_ptr<Texture> texture) {
    Clear();
    if (!mTexture) mTexture = GetNode().GetComponent<Picture>();
    mTexture->SetTexture(std::move(texture));
}

std::shared_ptr<Texture> TextureCtrl::GetTexture() const {
    const Handle<Picture> picture = mTexture ? mTexture : GetNode().GetComponent<Picture>();
    return picture ? picture->GetTexture() : nullptr;
}

void TextureCtrl::OnLoaded() {
    mTexture->SetTexture(mTextureAssets->TexObject);
}

REFLECT(UITextureFullScreenCtrl);

void UITextureFullScreenCtrl::OnFirstFrame() {
    if (!m_Widget) m_Widget = GetNode().GetComponent<Widget>();
    if (!m_Widget) {
        SetEnabled(false);
        return;
    }
    if (const Handle<UiRoot> root = GetNode().GetComponentInParents<UiRoot>()) {
        // When the root fits the width, the overhang is (0, 2): the x anchors sit flush with the
        // target, the y anchors reach 2 past it, and the height drives the aspect. Otherwise the
        // axes swap.
        const Vec2 overhang = root->FitsWidth() ? Vec2(0, kOverhang) : Vec2(kOverhang, 0);
        m_Widget->KeepAspect(root->FitsWidth() ? AspectSource::Height : AspectSource::Width);
        m_Widget->SetAnchors(
            {Anchor{0, -overhang.x}, Anchor{0, -overhang.y}, Anchor{1, overhang.x}, Anchor{1, overhang.y}},
            m_Widget->AnchorTarget());
    }
    m_Widget->UpdateAnchors();
}

}  // namespace Common
