#include "resources/ui/UIAssetAutoLoader.h"

#include <algorithm>

#include "core/timer/TimerHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PanelStack.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "resources/DecodingAhead.h"
#include "resources/loaders/UILoaders.h"
#include "resources/ui/UIAssetManagers.h"

using namespace Engine;
using Common::TimerHelper;

namespace {

constexpr float kReleaseDelaySeconds = 2;

struct CacheIds {
    int last = 0;
};

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

REFLECT(UIAssetAutoLoader);

void UIAssetAutoLoader::OnEnable() {
    if (m_nCacheGUID == 0) return LoadAssets();
    DeleteReleaseTimer();
}

// The timer counts scaled seconds, as the game's other timers do. A window that is made as it loads keeps the art of
// all its parts, so that showing one of them later loads nothing.
void UIAssetAutoLoader::OnDisable() {
    DeleteReleaseTimer();
    if (Service<PanelStack>().IsMakingAhead()) return;
    m_strCacheTimerGUID = TimerHelper::Instance()->AddTimer(TimerHelper::TimerType::SecondOnce, kReleaseDelaySeconds,
                                                            Bind(this, &UIAssetAutoLoader::OnTimerCallBack));
}

void UIAssetAutoLoader::OnDestroy() {
    DeleteReleaseTimer();
    UnLoadAssets();
}

void UIAssetAutoLoader::OnTimerCallBack(const std::string& key) {
    if (key != m_strCacheTimerGUID) return;
    m_strCacheTimerGUID.clear();
    UnLoadAssets();
}

void UIAssetAutoLoader::DeleteReleaseTimer() {
    const std::string key = std::exchange(m_strCacheTimerGUID, {});
    if (!key.empty() && TimerHelper::HaveInstance()) TimerHelper::Instance()->DelTimer(key);
}

void UIAssetAutoLoader::LoadAssets() {
    if (m_nCacheGUID != 0) return;
    m_nCacheGUID = ++Service<CacheIds>().last;
    const auto decodes = DecodePicturesAhead();
    LoadSprites();
    LoadTexture();
}

// The pictures of all the window's atlases and textures decode side by side on other threads, while the loads take
// them in turn: the window waits for the slowest of them, not for all of them one after another.
std::vector<std::unique_ptr<DecodingAhead>> UIAssetAutoLoader::DecodePicturesAhead() const {
    std::vector<std::string> atlases;
    for (const Sprite* sprite : GetNode().GetComponentsInTree<Sprite>()) {
        if (!sprite->mAtlasPath.empty())
            AddOnce(atlases, UIAtlasAssetBundleItem(sprite->mAtlasPath, sprite->m_isLocalize).FullPath());
    }
    std::vector<std::string> textures;
    for (const Picture* picture : GetNode().GetComponentsInTree<Picture>()) {
        if (!picture->mAssetPath.empty()) AddOnce(textures, UITextureAssetBundleItem(picture->mAssetPath).FullPath());
    }
    std::vector<std::unique_ptr<DecodingAhead>> decodes;
    for (const std::string& bundle : atlases) decodes.push_back(DecodingAhead::AtlasPictures(bundle));
    for (const std::string& bundle : textures)
        decodes.push_back(std::make_unique<DecodingAhead>(bundle, typeid(Texture)));
    return decodes;
}

void UIAssetAutoLoader::UnLoadAssets() {
    if (m_nCacheGUID == 0) return;
    UnLoadSprites();
    UnLoadTexture();
    m_nCacheGUID = 0;
}

void UIAssetAutoLoader::LoadSprites() {
    for (Sprite* sprite : GetNode().GetComponentsInTree<Sprite>()) {
        if (sprite->mAtlasPath.empty()) continue;
        const std::string key = fmt::format("{}:{}{:d}", m_nCacheGUID, sprite->mAtlasPath, sprite->m_isLocalize);
        AddOnce(m_listAtlasKeys, key);
        if (const auto atlas = QuarnUIAtlasManager::Instance().Load(key, sprite->mAtlasPath, sprite->m_isLocalize)) {
            // A window may have given the sprite another atlas as it opened, with a sprite name of that atlas; the one
            // of the layout would not have that name.
            if (!sprite->GetAtlas()) sprite->SetAtlas(atlas);
        } else {
            Log::Error("UIAssetAutoLoader LoadSprites, {} has no atlas for {} (localized: {})", GetNode().Name(),
                       sprite->GetNode().Name(), sprite->m_isLocalize);
        }
    }
}

void UIAssetAutoLoader::LoadTexture() {
    for (Picture* picture : GetNode().GetComponentsInTree<Picture>()) {
        const std::string& name = picture->mAssetPath;
        if (name.empty()) continue;
        AddOnce(m_listTextures, name);
        if (const auto texture = QuarnUITextureManager::Instance().Load(TextureKey(name), name)) {
            picture->SetTexture(texture);
        } else {
            Log::Error("QuarnUIAssetLoader LoadTexture, Texture can not be null. {0} : {1}", picture->GetNode().Name(),
                       name);
        }
    }
}

// An asset lives while anything holds it, so closing its bundle frees nothing unless the widgets let go too.
void UIAssetAutoLoader::UnLoadSprites() {
    GetNode().ForEachComponentInTree<Sprite>(Node::Inactive::Include, [this](Sprite& sprite) {
        if (!sprite.mAtlasPath.empty() && IsNearestLoaderOf(sprite)) sprite.SetAtlas(nullptr);
    });
    for (const std::string& key : m_listAtlasKeys) QuarnUIAtlasManager::Instance().UnLoad(key);
    m_listAtlasKeys.clear();
}

void UIAssetAutoLoader::UnLoadTexture() {
    GetNode().ForEachComponentInTree<Picture>(Node::Inactive::Include, [this](Picture& picture) {
        if (!picture.mAssetPath.empty() && IsNearestLoaderOf(picture)) picture.SetTexture(nullptr);
    });
    for (const std::string& name : m_listTextures) QuarnUITextureManager::Instance().UnLoad(TextureKey(name));
    m_listTextures.clear();
}

std::string UIAssetAutoLoader::TextureKey(const std::string& name) const {
    return fmt::format("{}:{}", m_nCacheGUID, name);
}

bool UIAssetAutoLoader::IsNearestLoaderOf(const Component& widget) const {
    return widget.GetNode().GetComponentInParents<UIAssetAutoLoader>().Get() == this;
}
