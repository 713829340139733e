/*
 * Loads the shaders, pictures and face data that avatars share, and turns slider and expression
 * values into blend-shape weights. The shaders load at once, while a routine can put off the
 * avatar assets; a flag for each set keeps it from being requested twice. When the avatar set has
 * loaded, `OnLoadComplete` copies the face groups into one map per sex, which the getters search
 * by type. The two `Change` functions need none of this, only a face renderer.
 */
#include "character/GeneralCharacterData.h"

#include "character/face/FacialLoader.h"
#include "core/module/AppCoroutine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/LoadTogether.h"
#include "resources/loaders/DataLoaders.h"
#include "resources/loaders/ImageLoaders.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {
namespace {

using enum FacialGroupType;

/// The first of each slider's two blend shapes.
const std::map<FacialGroupType, int> kSliderShapes = {
    {EyeUpLeftRight, 0}, {EyeRotate, 2},       {EyeBigSmall, 4},       {EyebrowUpDown, 6},      {EyebrowRotate, 8},
    {NoseUpDown, 10},    {NoseBigSmall, 12},   {MouthUpDown, 14},      {MouthBigSmall, 16},     {CheekBigSmall, 18},
    {ChinBigSmall, 20},  {UpEyelidRotate, 22}, {DownEyelidRotate, 24}, {Mouth2SidesUpDown, 26},
};

/// The frame after the module start shows the login window; the avatars' assets load in the one after that.
constexpr int kFramesBeforeAvatarAssets = 2;

/// The first of the two for `MeiTouShangTai` and `MeiWeiShangTai`.
const std::map<FacialGroupType, int> kEmotionShapes = {
    {KouXingA, 28}, {KouXingO, 29}, {KouXingE, 30},       {KouXingM, 31},       {BiYan, 32},          {ZhengDaYan, 33},
    {BiZuoYan, 34}, {BiYouYan, 35}, {MeiMaoShangTai, 36}, {MeiTouShangTai, 37}, {MeiWeiShangTai, 39}, {YouKan, 41},
    {ZuoKan, 42},   {WeiXiao, 43},  {ShengQi, 44},        {BeiShang, 45},       {ChiJing, 46},        {DaXiao, 47},
};

/// The upper half of `t` brings in the first shape, the lower half the second.
void SetShapePair(SkinnedMeshRenderer& face, int firstShape, float t) {
    // At `t` 0.75 the weight is half of full, so the first shape gets half and the second 0; at
    // 0.25 it is the other way round, and at 0.5 both are 0. Both are set each time, so that
    // crossing the middle clears the shape left behind.
    const float weight = (Clamp01(t) * 2 - 1) * SkinnedMeshRenderer::kFullWeight;
    face.SetBlendShapeWeight(firstShape, std::max(0.0f, weight));
    face.SetBlendShapeWeight(firstShape + 1, std::max(0.0f, -weight));
}

Owned<ImageAssetBundleItem> ModelImage(const std::string& name) {
    return MakeOwned<ImageAssetBundleItem>(ImageAssetBundleHelp::ModelTexture, name);
}

}  // namespace

// Constructor and destructor are defined here because the item types, which the header only
// declares, must be complete where their owners are destroyed.
GeneralCharacterData::GeneralCharacterData() = default;
GeneralCharacterData::~GeneralCharacterData() = default;

void GeneralCharacterData::Init() {
    LoadShaders();
    LoadAvatarAssets();
}

// `m_hasAvatarAssets` is set only when the loading begins, so two calls close together can start
// two routines. The later one then finds the flag set, and `LoadAvatarAssets` returns at once.
void GeneralCharacterData::InitAfterTheFirstWindow() {
    LoadShaders();
    // A restart stops the routines of the one before.
    if (!m_hasAvatarAssets) Common::AppCoroutine::Coroutine().StartRoutine(LoadAvatarAssetsLater());
}

void GeneralCharacterData::LoadShaders() {
    // The flag is raised before the loading starts, so a call made meanwhile does not request the
    // shaders again.
    if (std::exchange(m_hasShaders, true)) return;
    m_shaderAsset = MakeOwned<ShaderAssetBundleItem>("Merrow");
    m_effectShaderAsset = MakeOwned<ShaderAssetBundleItem>("Effect");
    LoadTogether({m_shaderAsset.get(), m_effectShaderAsset.get()}, [] {});
}

// Some milliseconds of pictures that the login window would wait for.
Routine GeneralCharacterData::LoadAvatarAssetsLater() {
    for (int frame = 0; frame < kFramesBeforeAvatarAssets; ++frame) co_await NextFrame();
    LoadAvatarAssets();
}

void GeneralCharacterData::LoadAvatarAssets() {
    if (std::exchange(m_hasAvatarAssets, true)) return;
    m_boy = {ModelImage("b_body_000"),
             ModelImage("t_face_b"),
             ModelImage("t_face_b_a"),
             MakeOwned<FacialAssetBundleItem>("facial_0"),
             {}};
    m_girl = {ModelImage("g_body_000"),
              ModelImage("t_face_g"),
              ModelImage("t_face_g_a"),
              MakeOwned<FacialAssetBundleItem>("facial_1"),
              {}};
    m_rampAsset = ModelImage("model_ramp");
    // The nine items share one callback, so the face groups of both sexes are filled in together.
    LoadTogether({m_boy.skin.get(), m_girl.skin.get(), m_rampAsset.get(), m_boy.face.get(), m_girl.face.get(),
                  m_boy.faceAlpha.get(), m_girl.faceAlpha.get(), m_boy.modify.get(), m_girl.modify.get()},
                 Bind(this, &GeneralCharacterData::OnLoadComplete));
}

void GeneralCharacterData::OnLoadComplete() {
    for (SexAssets* assets : {&m_boy, &m_girl}) {
        // Face data that did not load leaves that sex without groups; `GetFacialGroup` then gives
        // null, and the default value is 0.
        if (!assets->modify->AssetData) continue;
        for (const FacialModifyGroup& group : assets->modify->AssetData->group) {
            // The groups are copied, so they outlast the release of `modify` in `Clear`. Of two
            // with the same type, the later one stays.
            assets->facialGroups[group.groupType] = group;
        }
    }
}

void GeneralCharacterData::Clear() {
    for (SexAssets* assets : {&m_boy, &m_girl}) {
        assets->skin.reset();
        assets->face.reset();
        assets->faceAlpha.reset();
        assets->modify.reset();
    }
    m_rampAsset.reset();
    m_shaderAsset.reset();
    m_effectShaderAsset.reset();
}

const FacialModifyGroup* GeneralCharacterData::GetFacialGroup(FacialGroupType type, SexType sex) const {
    const SexAssets* assets = AssetsOf(sex);
    if (!assets) return nullptr;
    const auto found = assets->facialGroups.find(type);
    return found == assets->facialGroups.end() ? nullptr : &found->second;
}

float GeneralCharacterData::GetDefaultFacialValue(FacialGroupType type, SexType sex) const {
    const FacialModifyGroup* group = GetFacialGroup(type, sex);
    return group ? group->value : 0;
}

std::shared_ptr<Texture> GeneralCharacterData::GetDefaultSkinTexture(SexType sex) const {
    return TextureOf(sex, &SexAssets::skin);
}

std::shared_ptr<Texture> GeneralCharacterData::GetDefaultFaceTexture(SexType sex) const {
    return TextureOf(sex, &SexAssets::face);
}

std::shared_ptr<Texture> GeneralCharacterData::GetDefaultFaceAlphaTexture(SexType sex) const {
    return TextureOf(sex, &SexAssets::faceAlpha);
}

void GeneralCharacterData::ChangeFacialBone(SkinnedMeshRenderer& faceSMR, FacialGroupType type, float t) {
    if (kSliderShapes.contains(type)) SetShapePair(faceSMR, kSliderShapes.at(type), t);
}

void GeneralCharacterData::ChangeEmotionBone(SkinnedMeshRenderer& faceSMR, FacialGroupType type, float t) {
    if (!kEmotionShapes.contains(type)) return;
    const int shape = kEmotionShapes.at(type);
    // These two tilt either way and so take a pair of shapes each: 37 with 38, and 39 with 40.
    if (type == MeiTouShangTai || type == MeiWeiShangTai) return SetShapePair(faceSMR, shape, t);
    // Unlike `SetShapePair`, this does not clamp `t`, and expects it to lie between 0 and 1.
    faceSMR.SetBlendShapeWeight(shape, t * SkinnedMeshRenderer::kFullWeight);
}

const GeneralCharacterData::SexAssets* GeneralCharacterData::AssetsOf(SexType sex) const {
    if (sex == SexType::Boy) return &m_boy;
    return sex == SexType::Girl ? &m_girl : nullptr;
}

std::shared_ptr<Texture> GeneralCharacterData::TextureOf(SexType sex,
                                                         Owned<ImageAssetBundleItem> SexAssets::* image) const {
    const SexAssets* assets = AssetsOf(sex);
    // The item itself is null before `LoadAvatarAssets` and after `Clear`, so it is tested before
    // its picture is read.
    return assets && assets->*image ? (assets->*image)->TexObject : nullptr;
}

}  // namespace Modules
