/// The assets that all avatars share, and how slider and expression values become blend-shape weights.
#pragma once

#include <map>

#include "character/face/FacialModifyAsset.h"
#include "core/Singleton.h"
#include "types/SexType.h"

class FacialAssetBundleItem;
class ImageAssetBundleItem;
class ShaderAssetBundleItem;
namespace Engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace Engine

namespace Modules {

class GeneralCharacterData final : public Object, public Singleton<GeneralCharacterData> {
public:
    GeneralCharacterData();
    ~GeneralCharacterData() override;

    /// Loads them all; later calls do nothing.
    void Init();
    /// Loads the shaders, which the first window's effects draw with, and the rest once the frame that shows that
    /// window has been drawn, since it shows no avatar. A call after a restart stopped that before it ran starts it
    /// again.
    void InitAfterTheFirstWindow();
    /// Releases the assets. The face groups stay.
    void Clear();

    /// Null when the sex has no such group.
    const FacialModifyGroup* GetFacialGroup(FacialGroupType type, SexType sex) const;
    float GetDefaultFacialValue(FacialGroupType type, SexType sex) const;

    // Null until they have loaded, and for `SexType::Both`.
    std::shared_ptr<Texture> GetDefaultSkinTexture(SexType sex) const;
    std::shared_ptr<Texture> GetDefaultFaceTexture(SexType sex) const;
    std::shared_ptr<Texture> GetDefaultFaceAlphaTexture(SexType sex) const;

    /// Sets a slider, from 0 to 1; 0.5 is neutral.
    static void ChangeFacialBone(SkinnedMeshRenderer& faceSMR, FacialGroupType type, float t);
    /// Sets an expression, which is absent at 0 and full at 1. The two that tilt the brows work like sliders.
    static void ChangeEmotionBone(SkinnedMeshRenderer& faceSMR, FacialGroupType type, float t);

private:
    struct SexAssets {
        Owned<ImageAssetBundleItem> skin;
        Owned<ImageAssetBundleItem> face;
        Owned<ImageAssetBundleItem> faceAlpha;
        Owned<FacialAssetBundleItem> modify;
        std::map<FacialGroupType, FacialModifyGroup> facialGroups;
    };

    void LoadShaders();
    Routine LoadAvatarAssetsLater();
    void LoadAvatarAssets();
    void OnLoadComplete();
    const SexAssets* AssetsOf(SexType sex) const;
    std::shared_ptr<Texture> TextureOf(SexType sex, Owned<ImageAssetBundleItem> SexAssets::*image) const;

    SexAssets m_boy;
    SexAssets m_girl;
    Owned<ImageAssetBundleItem> m_rampAsset;
    Owned<ShaderAssetBundleItem> m_shaderAsset;
    Owned<ShaderAssetBundleItem> m_effectShaderAsset;
    bool m_hasShaders = false;
    bool m_hasAvatarAssets = false;
};

}  // namespace Modules
