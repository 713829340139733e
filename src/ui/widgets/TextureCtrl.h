/// Components for pictures: a slot that loads one by name, and a background that covers the screen.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "resources/LoadingAssetBundleBase.h"

class ImageAssetBundleItem;
namespace Engine {
class Picture;
class Texture;
class Widget;
}  // namespace Engine

namespace Common {

class TextureCtrl : public Component {
    REFLECTED(TextureCtrl, Component)

    TextureCtrl();
    ~TextureCtrl() override;

    /// Loads the slot that windows copy; the UI module does so as it starts.
    static void LoadPrefab();
    static Handle<Node> Prefab();

    /// `folder` is below "Image/". The previous picture is released first. Off the frame, the picture is decoded on
    /// other threads and shows from the first frame after.
    void Show(const std::string& name, std::string_view folder, AssetDecoding decoding = AssetDecoding::InTheCall);
    /// Whether the picture last asked for is still being decoded.
    bool IsLoading() const;
    void Clear();
    /// Shows a picture made elsewhere, such as a photo, in place of a loaded one.
    void SetTexture(std::shared_ptr<Engine::Texture> texture);
    /// What the slot shows; none before anything was shown.
    std::shared_ptr<Engine::Texture> GetTexture() const;

    Handle<Picture> mTexture;  ///< By default the one on this node.
    FIELDS(mTexture)

private:
    void OnLoaded();

    std::unique_ptr<ImageAssetBundleItem> mTextureAssets;
    std::string mTextureName;
    std::string m_folder;
};

/// Stretches a widget over the screen along the side that the design does not fill, and keeps its proportions.
class UITextureFullScreenCtrl : public Component {
    REFLECTED(UITextureFullScreenCtrl, Component)

    Handle<Widget> m_Widget;  ///< By default the one on this node.
    FIELDS(m_Widget)

private:
    void OnFirstFrame() override;
};

}  // namespace Common
