/// Gives a window's sprites and pictures the atlases and textures that they name when the window is shown or made, and
/// takes them away again when it has been hidden for two seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class DecodingAhead;

class UIAssetAutoLoader final : public Engine::Component {
    REFLECTED(UIAssetAutoLoader, Component)

    /// Does nothing while the assets are held, as `UnLoadAssets` does while they are not.
    void LoadAssets();
    void UnLoadAssets();
    /// Starts decoding the pictures of the window's atlases and textures side by side on other threads. The loads that
    /// follow while the results are held take them.
    std::vector<std::unique_ptr<DecodingAhead>> DecodePicturesAhead() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTimerCallBack(const std::string& key);
    void DeleteReleaseTimer();

    void LoadSprites();
    void LoadTexture();
    void UnLoadSprites();
    void UnLoadTexture();

    std::string TextureKey(const std::string& name) const;
    /// False for a widget that a loader further down looks after.
    bool IsNearestLoaderOf(const Component& widget) const;

    /// Sets this window's keys apart from those of others; 0 while nothing is held.
    int m_nCacheGUID = 0;
    /// The key of the release timer while one is pending, else empty.
    std::string m_strCacheTimerGUID;
    std::vector<std::string> m_listAtlasKeys;
    std::vector<std::string> m_listTextures;
};
