/*
 * Both managers map a key to a loader that lives inside the map, so erasing the entry destroys the
 * loader.
 */
#include "resources/ui/UIAssetManagers.h"

#include "engine/base/Log.h"

std::shared_ptr<Engine::Atlas> QuarnUIAtlasManager::Load(const std::string& key, const std::string& atlasName,
                                                         bool isLocalized) {
    // A known key returns its existing loader: two sprites of window 3 that name atlas "main"
    // share "3:main0", and only the first loads. A failed load is not tried again under that key.
    const auto [entry, isNew] = m_dicAtlas.try_emplace(key, atlasName, isLocalized);
    if (isNew) entry->second.Load();
    return entry->second.Atlas;
}

bool QuarnUIAtlasManager::UnLoad(const std::string& key) {
    // Loads are not counted: one `UnLoad` ends the entry however often `Load` was called.
    if (m_dicAtlas.erase(key) > 0) return true;
    Engine::Log::Error("QuarnUIAtlasManager UnLoad, m_dicAtlas not containskey : {}", key);
    return false;
}

std::shared_ptr<Engine::Texture> QuarnUITextureManager::Load(const std::string& key, const std::string& textureName) {
    const auto [entry, isNew] = m_dicTexs.try_emplace(key, textureName);
    if (isNew) entry->second.Load();
    return entry->second.Tex;
}

bool QuarnUITextureManager::UnLoad(const std::string& key) {
    if (m_dicTexs.erase(key) > 0) return true;
    Engine::Log::Error("QuarnUITextureManager UnLoad, m_dicTexs not containskey : {}", key);
    return false;
}
