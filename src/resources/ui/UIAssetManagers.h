/// Keep one atlas or texture loader for each key, from its first `Load` to its `UnLoad`.
#pragma once

#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "resources/loaders/UILoaders.h"

class QuarnUIAtlasManager : public Common::Singleton<QuarnUIAtlasManager> {
public:
    /// Null when the atlas cannot be loaded; the key is held all the same.
    std::shared_ptr<Engine::Atlas> Load(const std::string& key, const std::string& atlasName, bool isLocalized);
    /// Logs an unknown key, and returns false for it.
    bool UnLoad(const std::string& key);

private:
    std::unordered_map<std::string, UIAtlasAssetBundleItem> m_dicAtlas;
};

class QuarnUITextureManager : public Common::Singleton<QuarnUITextureManager> {
public:
    std::shared_ptr<Engine::Texture> Load(const std::string& key, const std::string& textureName);
    bool UnLoad(const std::string& key);

private:
    std::unordered_map<std::string, UITextureAssetBundleItem> m_dicTexs;
};
